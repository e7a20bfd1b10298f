/*
 * Converts establishments and corrections between correction-file records, the conversion tables
 * and the register, and rebuilds records A and B from them. Establishments read from records B go
 * to QuvEstabRel, once per type and identifier. Correction records go to TabAuxAcerto with their
 * first 150 characters as text. Both tables are read back grouped by type and identifier, keeping
 * insertion order within a key. An establishment the file does not describe is taken from
 * QUVESTABCAD with its QUVESTABESTQ row. The record length `tamanho` picks the old or current
 * layout through LayoutAntigo wherever fields differ.
 */
#include "declaration/conversao/conversao_tabelas.h"

#include <algorithm>

#include "base/cp1252.h"
#include "base/texto.h"
#include "data/linha_tabela.h"
#include "data/sequencia.h"
#include "declaration/layout/layout_campos.h"
#include "rules/mascaras.h"

namespace quv {

namespace {

// Width of the old layout's CNAE class. MontaRegistroBConvertido splits the seven-character CNAE
// at this point.
constexpr std::size_t kLarguraClasse = registro_b::kClasseAntiga.antiga.largura;
// Only this many leading characters of a read record are stored in TabAuxAcerto's Registro column.
constexpr std::size_t kLarguraRegistroAux = 150;
constexpr std::size_t kLarguraCompetencia = 6;
// A CBO of all zeros is treated like a blank one by DaLinhaAuxAcerto.
constexpr char kCboSemCodigo[] = "000000";

// A column missing from the row reads as an empty string instead of failing, so rows lacking
// optional columns still convert.
std::string Texto(const LinhaTabela& linha, const char* coluna) {
  auto valor = linha.find(coluna);
  return valor == linha.end() ? std::string() : TextoDe(valor->second);
}

// The competência of a correction as stored: a number when it is six
// digits, else NULL (the record text keeps it).
Valor CompetenciaNumero(const std::string& competencia) {
  // Only exactly six digits become a number. For example, "032004" is stored as 32004, while
  // "3/2004" or "03200" is stored as NULL and survives only inside the record text.
  if (competencia.size() != kLarguraCompetencia || !SoDigitos(competencia))
    return nullptr;
  return static_cast<std::int64_t>(std::stoll(competencia));
}

// Reverses CompetenciaNumero. A stored 32004 is zero-filled back to "032004". A NULL or absent
// value is read from the competência field of the stored record text at its current-layout
// position.
std::string CompetenciaTexto(const LinhaTabela& linha) {
  auto valor = linha.find("Competencia");
  if (valor == linha.end() ||
      std::holds_alternative<std::nullptr_t>(valor->second))
    return Le(Texto(linha, "Registro"),
              registro_movimento::kCompetenciaAcerto.atual);
  return PreencheEsquerda(TextoDe(valor->second), '0', kLarguraCompetencia);
}

// Column names are the QuvEstabRel names GravaEstabRel writes. The stock column EmprPriDia becomes
// `primeiroDia`.
EstabelecimentoConversao DaLinhaEstabRel(const LinhaTabela& linha) {
  EstabelecimentoConversao e;
  e.tipo = Texto(linha, "TIPO");
  e.identificador = Texto(linha, "IDENTIFICADOR");
  e.primeiraDeclaracao = Texto(linha, "PriDeclara");
  e.alteracao = Texto(linha, "Alteracao");
  e.cep = Texto(linha, "CEP");
  e.cnae = Texto(linha, "CNAE");
  e.razaoSocial = Texto(linha, "RAZAOSOCIAL");
  e.endereco = Texto(linha, "ENDERECO");
  e.bairro = Texto(linha, "BAIRRO");
  e.uf = Texto(linha, "UF");
  e.primeiroDia = Texto(linha, "EmprPriDia");
  e.porte = Texto(linha, "MicroEmp");
  e.ddd = Texto(linha, "ddd");
  e.telefone = Texto(linha, "telefone");
  e.email = Texto(linha, "email");
  return e;
}

// Rebuilds a record X from a TabAuxAcerto row written by GravaAuxAcertoConversao. The record type
// is forced to "X" whatever the source record was.
RegistroMovimento DaLinhaAuxAcerto(const LinhaTabela& linha) {
  RegistroMovimento r;
  r.tipoRegistro = "X";
  r.tipoIdentificador = Texto(linha, "Tipo");
  r.identificador = Texto(linha, "Identificador");
  r.pisPasep = Texto(linha, "PisPasep");
  r.sexo = Texto(linha, "Sexo");
  r.nascimento = Texto(linha, "Nascimento");
  r.instrucao = Texto(linha, "Instrucao");
  // The "Cbo" column holds the field `enchimento`. The "Cbo2000" column holds `cbo`, mirroring
  // GravaAuxAcertoConversao.
  r.enchimento = Texto(linha, "Cbo");
  r.remuneracao = Texto(linha, "Remuneracao");
  r.horas = Texto(linha, "HsTrab");
  r.admissao = Texto(linha, "Admissao");
  r.tipoMovimento = Texto(linha, "TipoMov");
  r.diaDesligamento = Texto(linha, "DiaDeslig");
  r.nome = Texto(linha, "Nome");
  r.ctps = Texto(linha, "Ctps");
  r.serieCtps = Texto(linha, "SERIECTPS");
  r.atualizacao = Texto(linha, "Atualizacao");
  r.competenciaAcerto = CompetenciaTexto(linha);
  r.racaCor = Texto(linha, "RacaCor");
  r.deficiencia = Texto(linha, "DefFisico");
  r.cbo = Texto(linha, "Cbo2000");
  r.aprendiz = Texto(linha, "Aprendiz");
  r.ufCtps = Texto(linha, "UFCTPS");
  r.tipoDeficiencia = Texto(linha, "TPDEFFISICO");
  r.cpf = Texto(linha, "CPF");
  r.cep = Texto(linha, "CEP");
  // A blank CBO, or one that trims to "000000", becomes spaces of the current CBO width, so the
  // rebuilt record carries no code.
  if (Vazio(r.cbo) || Apara(r.cbo) == kCboSemCodigo)
    r.cbo = std::string(registro_movimento::kCbo.atual.largura, ' ');
  return r;
}

// Rows sorted by type and identifier, keeping their order within a key.
void OrdenaPorChave(std::vector<LinhaTabela>& linhas, const char* colunaTipo,
                    const char* colunaIdentificador) {
  // A stable sort keeps rows with equal keys in the order LeTodas returned them. The comparison is
  // on type and identifier concatenated as text.
  std::stable_sort(
      linhas.begin(), linhas.end(),
      [&](const LinhaTabela& a, const LinhaTabela& b) {
        return Texto(a, colunaTipo) + Texto(a, colunaIdentificador) <
               Texto(b, colunaTipo) + Texto(b, colunaIdentificador);
      });
}

}  // namespace

// Different spellings of one identifier share a key: "123" and " 0123" both become "123"
// zero-filled on the left to the current identifier width.
std::string IdentificadorChave(const std::string& identificador) {
  return PreencheEsquerda(Apara(identificador), '0',
                          registro_b::kIdentificador.atual.largura);
}

EstabelecimentoConversao EstabelecimentoDoRegistroB(const std::string& linha,
                                                    std::size_t tamanho) {
  // The record is normalized to the given length before its fields are read, so LeRegistroB sees
  // the layout `tamanho` names.
  RegistroB b = LeRegistroB(NormalizaRegistroB(linha, tamanho), tamanho);
  EstabelecimentoConversao e;
  e.tipo = Apara(b.tipoIdentificador);
  e.identificador = IdentificadorChave(b.identificador);
  e.primeiraDeclaracao = Apara(b.primeiraDeclaracao);
  e.alteracao = Apara(b.alteracao);
  e.cep = Apara(b.cep);
  // In the old layout the class and subclass fields are joined untrimmed, so the CNAE keeps the
  // seven-character form MontaRegistroBConvertido splits again. In the current layout the CNAE is
  // trimmed.
  e.cnae = LayoutAntigo(tamanho) ? b.classeAntiga + b.cnae : Apara(b.cnae);
  e.razaoSocial = Apara(b.razaoSocial);
  e.endereco = Apara(b.endereco);
  e.bairro = Apara(b.bairro);
  e.uf = Apara(b.uf);
  // The first day comes from the record's initial-stock field, the same field
  // MontaRegistroBConvertido writes it back into.
  e.primeiroDia = Apara(b.estoqueInicial);
  e.porte = Apara(b.porte);
  e.ddd = Apara(b.ddd);
  e.telefone = Apara(b.telefone);
  e.email = Apara(b.email);
  return e;
}

std::string MontaRegistroBConvertido(const EstabelecimentoConversao& e,
                                     std::size_t tamanho) {
  namespace b = registro_b;
  RegistroB r;
  r.tipoIdentificador = e.tipo;
  r.identificador =
      PreencheEsquerda(e.identificador, '0', b::kIdentificador.atual.largura);
  r.primeiraDeclaracao = e.primeiraDeclaracao;
  r.alteracao = e.alteracao;
  r.cep = PreencheDireita(e.cep, '0', b::kCep.atual.largura);
  r.razaoSocial = e.razaoSocial;
  r.endereco = e.endereco;
  r.bairro = e.bairro;
  r.uf = e.uf;
  // A confirmed first day such as "5" is zero-filled on the left to the initial-stock width.
  r.estoqueInicial =
      PreencheEsquerda(e.primeiroDia, '0', b::kEstoqueInicial.atual.largura);
  r.porte = e.porte;
  // The old layout has no DDD, telephone or e-mail fields, so those stay default and only the CNAE
  // is split.
  if (LayoutAntigo(tamanho)) {
    // AjustaTamanho brings the CNAE to the current width first, so both substrings have fixed
    // lengths even when the stored CNAE was shorter or longer.
    std::string cnae = AjustaTamanho(e.cnae, b::kCnae.atual.largura);
    r.classeAntiga = cnae.substr(0, kLarguraClasse);
    r.cnae = cnae.substr(kLarguraClasse);
  } else {
    r.cnae = PreencheEsquerda(e.cnae, '0', b::kCnae.atual.largura);
    r.ddd = PreencheEsquerda(e.ddd, '0', b::kDdd.atual.largura);
    r.telefone = PreencheEsquerda(e.telefone, '0', b::kTelefone.atual.largura);
    r.email = e.email;
  }
  return MontaRegistroB(r, tamanho);
}

void GravaEstabRel(Banco& banco, const EstabelecimentoConversao& e,
                   std::size_t tamanho) {
  // The key uses the identifier exactly as given, so callers pass it through IdentificadorChave
  // for duplicates to match.
  LinhaTabela chave{{"TIPO", e.tipo}, {"IDENTIFICADOR", e.identificador}};
  // An existing row for the key makes this a no-op, so a later record B of the same establishment
  // never overwrites the first.
  if (!SelecionaIguais(banco, "QuvEstabRel", "NUMREG", chave).empty()) return;
  LinhaTabela linha = chave;
  // NUMREG is taken from the table's sequence before the insert, one number per inserted row.
  linha["NUMREG"] = ProximoNumReg(banco, "QUVESTABREL");
  linha["PriDeclara"] = e.primeiraDeclaracao;
  linha["Alteracao"] = e.alteracao;
  linha["CEP"] = e.cep;
  linha["CNAE"] = e.cnae;
  linha["RAZAOSOCIAL"] = e.razaoSocial;
  linha["ENDERECO"] = e.endereco;
  linha["BAIRRO"] = e.bairro;
  linha["UF"] = e.uf;
  linha["EmprPriDia"] = e.primeiroDia;
  linha["MicroEmp"] = e.porte;
  // Contact fields are written only for the current layout. Old-layout rows leave those columns
  // unset.
  if (!LayoutAntigo(tamanho)) {
    linha["ddd"] = e.ddd;
    linha["telefone"] = e.telefone;
    linha["email"] = e.email;
  }
  InsereLinha(banco, "QuvEstabRel", linha);
}

std::vector<EstabelecimentoConversao> LeEstabRel(Banco& banco) {
  // Rows come back in key order. For example, type "1" rows precede type "2" rows, and within a
  // type, identifiers compare as zero-filled text.
  std::vector<LinhaTabela> linhas = LeTodas(banco, "QuvEstabRel");
  OrdenaPorChave(linhas, "TIPO", "IDENTIFICADOR");
  std::vector<EstabelecimentoConversao> estabelecimentos;
  for (const auto& linha : linhas)
    estabelecimentos.push_back(DaLinhaEstabRel(linha));
  return estabelecimentos;
}

void GravaAuxAcertoConversao(Banco& banco, const RegistroMovimento& r,
                             const std::string& linha) {
  // If the line is shorter than 150 characters, substr keeps it whole. Each call appends a row
  // with a fresh NUMREG.
  InsereLinha(banco, "TabAuxAcerto",
              {{"NUMREG", ProximoNumReg(banco, "TABAUXACERTO")},
               {"Registro", linha.substr(0, kLarguraRegistroAux)},
               {"Competencia", CompetenciaNumero(r.competenciaAcerto)},
               {"Tipo", r.tipoIdentificador},
               {"Identificador", r.identificador},
               {"PisPasep", r.pisPasep},
               {"Sexo", r.sexo},
               {"Nascimento", r.nascimento},
               {"Instrucao", r.instrucao},
               {"Cbo", r.enchimento},
               {"Remuneracao", r.remuneracao},
               {"HsTrab", r.horas},
               {"Admissao", r.admissao},
               {"TipoMov", r.tipoMovimento},
               {"DiaDeslig", r.diaDesligamento},
               {"Nome", r.nome},
               {"Ctps", r.ctps},
               {"SERIECTPS", r.serieCtps},
               {"UFCTPS", r.ufCtps},
               {"Atualizacao", r.atualizacao},
               {"RacaCor", r.racaCor},
               {"DefFisico", r.deficiencia},
               {"Cbo2000", r.cbo},
               {"Aprendiz", r.aprendiz},
               {"TPDEFFISICO", r.tipoDeficiencia},
               {"CPF", r.cpf},
               {"CEP", r.cep}});
}

// Rows of one establishment come out together, in the order they were appended, which is the order
// the rebuilt file needs after each record B.
std::vector<RegistroMovimento> LeAuxAcertoPorEstabelecimento(Banco& banco) {
  std::vector<LinhaTabela> linhas = LeTodas(banco, "TabAuxAcerto");
  OrdenaPorChave(linhas, "Tipo", "Identificador");
  std::vector<RegistroMovimento> registros;
  for (const auto& linha : linhas) registros.push_back(DaLinhaAuxAcerto(linha));
  return registros;
}

bool ConfirmaPrimeiroDiaEstabelecimento(InteracaoAnalise& interacao,
                                        const std::string& vigente,
                                        EstabelecimentoConversao& e) {
  DadosPrimeiroDia dados;
  // The dialog key combines the type with the zero-filled identifier, matching the key
  // IdentificadorChave gives elsewhere.
  dados.chave = e.tipo + IdentificadorChave(e.identificador);
  // Type "1" is shown as CNPJ. Every other type is shown as CEI.
  dados.tipoTexto = e.tipo == "1" ? "CNPJ" : "CEI";
  // For a CEI, the first two characters of the identifier are dropped before formatting.
  dados.identificadorExibido = e.tipo == "1"
                                   ? FormataCNPJ(e.identificador)
                                   : FormataCEI(e.identificador.substr(2));
  // For a competência "032004" the label reads "Primeiro dia em 03/2004:".
  dados.legendaNumero =
      "Primeiro dia em " + vigente.substr(0, 2) + "/" + vigente.substr(2) + ":";
  dados.numero = e.primeiroDia;
  dados.razaoSocial = e.razaoSocial;
  dados.endereco = e.endereco;
  dados.bairro = e.bairro;
  dados.cep = e.cep;
  dados.uf = e.uf;
  // On cancel, `e` is left as it was, and the caller stops the conversion.
  if (!interacao.ConfirmaPrimeiroDia(dados)) return false;
  // Only the shown fields are copied back. The CNAE, porte and contact fields keep their values.
  e.primeiroDia = dados.numero;
  e.razaoSocial = dados.razaoSocial;
  e.endereco = dados.endereco;
  e.bairro = dados.bairro;
  e.cep = dados.cep;
  e.uf = dados.uf;
  return true;
}

CadastroConversao LeCadastroConversao(Banco& banco, const std::string& tipo,
                                      const std::string& identificador,
                                      int competencia) {
  CadastroConversao cadastro;
  // When the register holds several rows for one key, the one with the lowest NUMREG is used.
  Comando estab(banco,
                "SELECT RAZAOSOCIAL, ENDERECO, BAIRRO, CEP, UF, CNAE, "
                "MICROEMPRESA, DDD, TELEFONE, EMAIL FROM QUVESTABCAD "
                "WHERE TIPOIDENTIFICADOR = ? AND IDENTIFICADOR = ? "
                "ORDER BY NUMREG LIMIT 1");
  // Database texts are UTF-8, so the Windows-1252 keys are converted before binding and results
  // are converted back.
  estab.Liga(1, Cp1252ParaUtf8(tipo)).Liga(2, Cp1252ParaUtf8(identificador));
  // No register row leaves the default situation NaoCadastrado with an empty establishment.
  if (!estab.Proxima()) return cadastro;
  Comando estoque(banco,
                  "SELECT ESTOQUEINICIAL, PRIMEIRADECLA, ALTERACAO "
                  "FROM QUVESTABESTQ WHERE COMPETENCIA = ? AND "
                  "TIPOIDENTIFICADOR = ? AND IDENTIFICADOR = ? "
                  "ORDER BY NUMREG LIMIT 1");
  estoque.Liga(1, competencia)
      .Liga(2, Cp1252ParaUtf8(tipo))
      .Liga(3, Cp1252ParaUtf8(identificador));
  // A register row without a stock row for the competência is SemEstoque, with the establishment
  // left empty. The caller reports it through MensagemInconsistencia.
  if (!estoque.Proxima()) {
    cadastro.situacao = SituacaoCadastro::SemEstoque;
    return cadastro;
  }
  // Register columns are trimmed after conversion. The stock texts below are only converted, not
  // trimmed.
  auto texto = [&estab](int coluna) {
    return Apara(Utf8ParaCp1252(estab.Texto(coluna)));
  };
  EstabelecimentoConversao& e = cadastro.estabelecimento;
  e.tipo = tipo;
  e.identificador = identificador;
  e.razaoSocial = texto(0);
  e.endereco = texto(1);
  e.bairro = texto(2);
  e.cep = texto(3);
  e.uf = texto(4);
  e.cnae = texto(5);
  e.porte = texto(6);
  e.ddd = texto(7);
  e.telefone = texto(8);
  e.email = texto(9);
  // The initial stock is written as a plain decimal, such as "5". MontaRegistroBConvertido
  // zero-fills it later.
  e.primeiroDia = std::to_string(estoque.Inteiro(0));
  e.primeiraDeclaracao = Utf8ParaCp1252(estoque.Texto(1));
  e.alteracao = Utf8ParaCp1252(estoque.Texto(2));
  cadastro.situacao = SituacaoCadastro::Cadastrado;
  return cadastro;
}

std::string RegistroADoDeclarante(const Declarante& d,
                                  const std::string& competenciaMesAno,
                                  const std::string& campo2,
                                  std::size_t tamanho) {
  namespace ra = registro_a;
  auto zeros = [](const std::string& valor, Campo campo) {
    return PreencheEsquerda(Apara(valor), '0', campo.atual.largura);
  };
  RegistroA a;
  a.campo2 = campo2;
  // Positions 3 to 9 of the old layout are filled with zeros at that layout's width.
  a.campo3a9 = std::string(ra::kCampo3a9.antiga.largura, '0');
  a.competencia = competenciaMesAno;
  a.indicador = "1";
  // Record A is always sequence 00001. The totals stay blank until EscreveTotaisRegistroA fills
  // them.
  a.sequencia = "00001";
  a.tipoIdentificador = d.tpIdent;
  a.identificador = zeros(d.identificador, ra::kIdentificador);
  a.razaoSocial = d.razaoSoc;
  a.endereco = d.endereco;
  a.cep = PreencheDireita(Apara(d.cep), '0', ra::kCep.atual.largura);
  a.uf = d.uf;
  a.ddd = zeros(d.ddd, ra::kDdd);
  a.telefone = zeros(d.telefone, ra::kTelefone);
  a.ramal = zeros(d.ramal, ra::kRamal);
  return MontaRegistroA(a, tamanho);
}

void EscreveTotaisRegistroA(std::string& registroA, long estabelecimentos,
                            long movimentos, std::size_t tamanho) {
  namespace ra = registro_a;
  // FaixaDe places each total at its position for the record length, and the value is zero-filled
  // to the current field width. For example, 3 establishments become 3 with leading zeros.
  Escreve(registroA, FaixaDe(ra::kTotalEstabelecimentos, tamanho),
          NumeroComZeros(estabelecimentos,
                         ra::kTotalEstabelecimentos.atual.largura));
  Escreve(registroA, FaixaDe(ra::kTotalMovimentos, tamanho),
          NumeroComZeros(movimentos, ra::kTotalMovimentos.atual.largura));
}

std::string MensagemInconsistencia(const std::string& tipo,
                                   const std::string& identificador) {
  // The \r separators break the message into lines, as in the program's other messages.
  return "Inconsistência de dados nas tabelas: QUVESTABESTQ e QUVESTABCAD."_cp
         "\rEstabelecimento "_cp +
         IdentificacaoEstabelecimento(tipo, identificador) + ".";
}

}  // namespace quv
