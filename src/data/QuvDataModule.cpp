#include "data/QuvDataModule.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "data/carga_referencias.h"
#include "data/catalogo.h"
#include "rules/relogio.h"

namespace quv {

namespace fs = std::filesystem;

namespace {

fs::path PastaDoExecutavel() {
  std::error_code erro;
  fs::path exe = fs::read_symlink("/proc/self/exe", erro);
  return erro ? fs::current_path() : exe.parent_path();
}

bool EsquemaExiste(Banco& banco) {
  return banco
      .Escalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' "
               "AND name = 'QuvD00'")
      .value_or(0) > 0;
}

// The declarant row holds the last day the program was used.
void MarcaDataCadastro(Banco& banco) {
  Data hoje = Hoje();
  char iso[16];
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", hoje.ano, hoje.mes,
                hoje.dia);
  banco.Executa(
      "UPDATE QuvD00 SET DataCad = ? WHERE DataCad IS NULL OR DataCad = ''",
      {std::string(iso)});
}

}  // namespace

std::string PastaDados(const std::string& explicita) {
  if (!explicita.empty()) return explicita;
  if (const char* env = std::getenv("QUV_DADOS"); env && *env) return env;
  return (PastaDoExecutavel() / "Tabelas").string();
}

void CriaEsquema(Banco& banco) {
  Transacao transacao(banco);
  bool nova = !EsquemaExiste(banco);
  for (const auto& tabela : Catalogo()) banco.ExecutaScript(DDLTabela(tabela));
  for (const auto& linha : LinhasSequencia())
    banco.Executa(
        "INSERT INTO TABELAS (TABELA, VALOR) SELECT ?, ? WHERE NOT EXISTS "
        "(SELECT 1 FROM TABELAS WHERE TABELA = ?)",
        {linha.tabela, std::int64_t{linha.valor}, linha.tabela});
  if (nova)
    banco.Executa(
        "INSERT INTO QuvD00 (NUMREG, Versao, Salario, TpIdent, Identificador, "
        "Alteracao, RazaoSoc, Endereco, Cep, Uf, DDD, Telefone, Ramal, "
        "Contato, E_Mail, GerouArquivo, CpfResponsavel) VALUES (1, '406', "
        "'', '', '', '', '', '', '', '', '', '', '', '', '', 0, '')");
  transacao.Confirma();
}

TDataMod::TDataMod(const std::string& pasta) : pasta_(pasta) {
  std::error_code erro;
  fs::create_directories(pasta, erro);
  if (erro) throw ErroBanco(pasta + ": " + erro.message());
  banco_ = std::make_unique<Banco>((fs::path(pasta) / kArquivoBanco).string());
  CriaEsquema(*banco_);
  if (VersaoReferenciasCarregadas(*banco_) < VersaoReferenciasEmbutidas())
    GravaReferencias(*banco_);
  MarcaDataCadastro(*banco_);
  RecarregaReferencias();
}

void TDataMod::RecarregaReferencias() { referencias_ = LeReferencias(*banco_); }

}  // namespace quv
