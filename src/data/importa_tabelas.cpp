#include "data/importa_tabelas.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "base/arquivos.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "data/consultas.h"
#include "data/erros_banco.h"
#include "data/leitor_paradox.h"
#include "data/sequencia.h"

namespace quv {

namespace {

namespace fs = std::filesystem;

// Movements and corrections hold the CBO 2002 code from this version on.
constexpr int kVersaoComCbo2000 = 207;

// How a field read becomes a column value.
enum class Destino {
  Texto,        // the text as read
  Competencia,  // six digits written as a number, a blank one as 0
  Numero,       // the number as read
  Ignorado,     // read past, not written
};

struct CampoTabela {
  const char* coluna;
  CampoParadox campo;
  Destino destino;
};

CampoTabela Texto(const char* coluna, std::size_t largura) {
  return {coluna, CampoTexto(largura), Destino::Texto};
}
CampoTabela Competencia(const char* coluna) {
  return {coluna, CampoTexto(6), Destino::Competencia};
}
CampoTabela Numero(const char* coluna) {
  return {coluna, CampoNumero(), Destino::Numero};
}
CampoTabela DataIgnorada() { return {"", CampoDataHora(), Destino::Ignorado}; }

// A table of the older generation: its file name without ".DB", its
// label, its fields in file order and the columns no field fills.
struct TabelaAnterior {
  const char* nome;
  const char* rotulo;
  std::vector<CampoTabela> campos;
  LinhaTabela fixos;
};

using Gravacao = std::function<void(LinhaTabela&)>;

// The table's file in the folder, found without regard to case; the exact
// name when there is none, which the reader then refuses.
std::string ArquivoTabela(const std::string& pasta, const std::string& nome) {
  fs::path arquivo = fs::path(pasta) / (nome + ".DB");
  std::vector<std::string> achados = ListaArquivos(arquivo.string());
  if (achados.empty()) return arquivo.string();
  return (fs::path(pasta) / achados.front()).string();
}

LeituraParadox LeTabela(const std::string& pasta,
                        const TabelaAnterior& tabela) {
  std::vector<CampoParadox> campos;
  for (const CampoTabela& campo : tabela.campos) campos.push_back(campo.campo);
  return LeTabelaParadox(ArquivoTabela(pasta, tabela.nome), campos);
}

// A competência as a number, a blank one as 0; nullopt when it is not
// made of digits.
std::optional<std::int64_t> NumeroCompetencia(const std::string& texto) {
  std::string aparado = Apara(texto);
  if (aparado.empty()) return 0;
  if (!SoDigitos(aparado)) return std::nullopt;
  return std::stoll(aparado);
}

// Why the table was not taken over, naming it; `motivo` is Windows-1252.
std::string Falha(const std::string& tabela, const std::string& motivo) {
  return "A tabela "_cp + tabela +
         " da versão anterior não pôde ser recuperada: "_cp + motivo +
         (motivo.ends_with('.') ? "" : ".");
}

// The reason of a database failure, in the program's words.
std::string MotivoBanco(Banco& banco, const ErroBanco& erro) {
  return MensagemErroBanco(erro,
                           fs::path(banco.Arquivo()).parent_path().string());
}

// Whether the tables of this version hold Cbo2000; nullopt, with the
// reason in `falha`, when the version is not a number.
std::optional<bool> TemCbo2000(const std::string& tabela,
                               const std::string& versao, std::string& falha) {
  std::string aparada = Apara(versao);
  if (aparada.size() > 6 || aparada.empty() || !SoDigitos(aparada)) {
    falha = Falha(tabela, "a versão \""_cp + versao +
                              "\" do declarante (QUVD00) não é um número"_cp);
    return std::nullopt;
  }
  return std::stoi(aparada) >= kVersaoComCbo2000;
}

// The row of a record; false when a competência is not a number.
bool MontaLinha(const TabelaAnterior& tabela, const RegistroParadox& registro,
                LinhaTabela& linha) {
  linha = tabela.fixos;
  for (std::size_t i = 0; i < tabela.campos.size(); ++i) {
    const CampoTabela& campo = tabela.campos[i];
    switch (campo.destino) {
      case Destino::Texto:
        linha[campo.coluna] = std::get<std::string>(registro[i]);
        break;
      case Destino::Numero:
        linha[campo.coluna] = std::get<std::int64_t>(registro[i]);
        break;
      case Destino::Competencia: {
        auto numero = NumeroCompetencia(std::get<std::string>(registro[i]));
        if (!numero) return false;
        linha[campo.coluna] = *numero;
        break;
      }
      case Destino::Ignorado:
        break;
    }
  }
  return true;
}

// Writes the record numbered `numero` in the file; answers why it could
// not, or "".
std::string GravaRegistro(Banco& banco, const TabelaAnterior& tabela,
                          const RegistroParadox& registro,
                          const Gravacao& grava, long numero) {
  LinhaTabela linha;
  if (!MontaLinha(tabela, registro, linha))
    return Falha(tabela.nome, "a competência do registro "_cp +
                                  std::to_string(numero) +
                                  " não é um número"_cp);
  try {
    grava(linha);
  } catch (const ErroBanco& erro) {
    return Falha(tabela.nome, "o registro "_cp + std::to_string(numero) +
                                  " não pôde ser gravado. "_cp +
                                  MotivoBanco(banco, erro));
  }
  return {};
}

// Writes the records in order inside a nested transaction, stopping at the
// first one that cannot be written, with the reason in `falha`; the rows
// written before it are kept.
bool GravaRegistros(Banco& banco, const TabelaAnterior& tabela,
                    const std::vector<RegistroParadox>& registros,
                    Progresso& progresso, const Gravacao& grava,
                    std::string& falha) {
  progresso.Rotulo(tabela.rotulo);
  long total = static_cast<long>(registros.size());
  progresso.Barra(0, total);
  try {
    Transacao transacao(banco);
    long feitos = 0;
    for (const RegistroParadox& registro : registros) {
      falha = GravaRegistro(banco, tabela, registro, grava, feitos + 1);
      if (!falha.empty()) break;
      progresso.Barra(++feitos, total);
    }
    transacao.Confirma();
  } catch (const ErroBanco& erro) {
    falha = Falha(tabela.nome, MotivoBanco(banco, erro));
  }
  return falha.empty();
}

bool Importa(Banco& banco, const std::string& pasta,
             const TabelaAnterior& tabela, Progresso& progresso,
             const Gravacao& grava, std::string& falha) {
  LeituraParadox lida = LeTabela(pasta, tabela);
  if (!lida.Lida()) {
    falha = lida.erro;
    return false;
  }
  return lida.registros.empty() ||
         GravaRegistros(banco, tabela, lida.registros, progresso, grava, falha);
}

// Inserts the row with the next NUMREG of the table's sequence.
Gravacao Insercao(Banco& banco, const char* sequencia,
                  void (*consulta)(Banco&, const LinhaTabela&)) {
  return [&banco, sequencia, consulta](LinhaTabela& linha) {
    linha["NUMREG"] = ProximoNumReg(banco, sequencia);
    consulta(banco, linha);
  };
}

// The fields movements and corrections share, up to DEFFISICO.
std::vector<CampoTabela> CamposTrabalhador(bool comCbo2000) {
  std::vector<CampoTabela> campos = {Competencia("COMPETENCIA"),
                                     Texto("TIPOIDENTIFICADOR", 1),
                                     Texto("IDENTIFICADOR", 14),
                                     Texto("PISPASEP", 11),
                                     Texto("NOME", 40),
                                     Texto("SEXO", 1),
                                     Texto("DATANASCIMENTO", 8),
                                     Texto("GRAUINSTRUCAO", 1),
                                     Texto("CBO", 5)};
  if (comCbo2000) campos.push_back(Texto("Cbo2000", 6));
  for (const CampoTabela& campo :
       {Texto("REMUNERACAO", 10), Texto("HORATRAB", 2),
        Texto("DATAADMISSAO", 8), Texto("CTPS", 8), Texto("SERIECTPS", 4),
        Texto("TIPOMOV", 2), Texto("DIADESL", 2), Texto("RACACOR", 1),
        Texto("DEFFISICO", 1)})
    campos.push_back(campo);
  return campos;
}

TabelaAnterior TabelaTrabalhador(const char* nome, const char* rotulo,
                                 bool comCbo2000,
                                 std::initializer_list<CampoTabela> finais) {
  TabelaAnterior tabela{nome, rotulo, CamposTrabalhador(comCbo2000), {}};
  tabela.campos.insert(tabela.campos.end(), finais);
  if (!comCbo2000) tabela.fixos["Cbo2000"] = std::string();
  return tabela;
}

}  // namespace

bool ImpQUVD00(Banco& banco, const std::string& pasta, std::string& versao,
               Progresso& progresso, std::string& falha) {
  const TabelaAnterior tabela{
      "QUVD00",
      "Preparando os Dados para serem Importados.",
      {Texto("Versao", 3), Texto("Salario", 9), Competencia("Competencia"),
       Texto("TpIdent", 1), Texto("Identificador", 14), Texto("Alteracao", 1),
       Texto("RazaoSoc", 40), Texto("Endereco", 40), Texto("Cep", 8),
       Texto("Uf", 2), Texto("DDD", 4), Texto("Telefone", 8), Texto("Ramal", 5),
       DataIgnorada(), Texto("Contato", 40), Texto("E_Mail", 50),
       Numero("GerouArquivo")},
      {{"CpfResponsavel", nullptr}}};
  versao.clear();
  LeituraParadox lida = LeTabela(pasta, tabela);
  if (!lida.Lida()) {
    falha = lida.erro;
    return false;
  }
  if (lida.registros.empty()) return true;
  versao = std::get<std::string>(lida.registros.back().front());  // Versao
  if (Vazio(versao)) return true;
  return GravaRegistros(
      banco, tabela, lida.registros, progresso,
      [&banco](LinhaTabela& linha) { QryImpQuvD00(banco, linha); }, falha);
}

bool ImpQUVESTABCAD(Banco& banco, const std::string& pasta,
                    Progresso& progresso, std::string& falha) {
  const TabelaAnterior tabela{
      "QUVESTABCAD",
      "Importando os Dados dos Estabelecimentos.",
      {Texto("TIPOIDENTIFICADOR", 1), Texto("IDENTIFICADOR", 14),
       Texto("RAZAOSOCIAL", 40), Texto("ENDERECO", 40), Texto("BAIRRO", 20),
       Texto("CEP", 8), Texto("UF", 2), Texto("CNAE", 5),
       Texto("MICROEMPRESA", 1)},
      {}};
  return Importa(banco, pasta, tabela, progresso,
                 Insercao(banco, "QUVESTABCAD", QryImpQUVESTABCAD), falha);
}

bool ImpQUVESTABESTQ(Banco& banco, const std::string& pasta,
                     Progresso& progresso, std::string& falha) {
  const TabelaAnterior tabela{
      "QUVESTABESTQ",
      "Importando os Dados dos Estabelecimentos.",
      {Competencia("COMPETENCIA"), Texto("TIPOIDENTIFICADOR", 1),
       Texto("IDENTIFICADOR", 14), Numero("ESTOQUEINICIAL"), Numero("TOTALADM"),
       Numero("TOTALDESL"), Texto("PRIMEIRADECLA", 1), Texto("ALTERACAO", 1)},
      {}};
  return Importa(banco, pasta, tabela, progresso,
                 Insercao(banco, "QUVESTABESTQ", QryImpQUVESTABESTQ), falha);
}

bool ImpQUVMOVCAD(Banco& banco, const std::string& pasta,
                  const std::string& versao, Progresso& progresso,
                  std::string& falha) {
  std::optional<bool> comCbo2000 = TemCbo2000("QUVMOVCAD", versao, falha);
  if (!comCbo2000) return false;
  TabelaAnterior tabela = TabelaTrabalhador(
      "QUVMOVCAD", "Importando as Movimentações."_cp, *comCbo2000,
      {Texto("APRENDIZ", 1), Texto("UFCTPS", 2), Texto("TPDEFFISICO", 1)});
  return Importa(banco, pasta, tabela, progresso,
                 Insercao(banco, "QUVMOVCAD", QryImpQUVMOVCAD), falha);
}

bool ImpQUVCADACERTO(Banco& banco, const std::string& pasta,
                     const std::string& versao, Progresso& progresso,
                     std::string& falha) {
  std::optional<bool> comCbo2000 = TemCbo2000("QUVCADACERTO", versao, falha);
  if (!comCbo2000) return false;
  TabelaAnterior tabela = TabelaTrabalhador(
      "QUVCADACERTO", "Importando os Acertos.", *comCbo2000,
      {Texto("ATUALIZACAO", 1), Competencia("COMPTDECL"), Texto("APRENDIZ", 1),
       Texto("UFCTPS", 2), Texto("TPDEFFISICO", 1)});
  return Importa(banco, pasta, tabela, progresso,
                 Insercao(banco, "QUVCADACERTO", QryImpQUVCADACERTO), falha);
}

}  // namespace quv
