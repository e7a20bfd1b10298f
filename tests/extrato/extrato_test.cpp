/*
 * Checks that a zipped, encrypted extract is taken into the database table by table, or refused
 * with a specific message. Carrega writes a test zip into a temporary folder and calls
 * ExtratoCarregaArquivo with a fixed test key and optional limits. The M, N, O and P records land
 * in TabAutorExtrato, TabEstabExtrato, TabDovraExtrato and TabAcertoExtrato, which the tests read
 * back with Conta and Texto. The failure table runs after one good load and requires each bad
 * archive to leave those rows untouched. The remaining tests cover line splitting and the CRC, the
 * N layout chosen by the M record, page numbering of P records and short lines.
 */
#include "extrato/extrato.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "data/banco_teste.h"
#include "data/paradox_teste.h"
#include "extrato/extrato_carga.h"
#include "extrato/extrato_consulta.h"
#include "extrato/extrato_escrita.h"
#include "extrato/extrato_teste.h"

namespace quv {
namespace {

namespace fs = std::filesystem;
using teste::ChaveFalsa;
using teste::LinhaM;
using teste::LinhaN;
using teste::LinhaO;
using teste::LinhaP;
using teste::MembroTeste;

const std::string kEstab1 = "11222333000181";
const std::string kEstab2 = "99888777000166";

// A DOVRA extract of two establishments, closed with its CRC.
std::string TextoDovra() {
  return FechaTextoExtrato({LinhaM(), LinhaN(kEstab1), LinhaO(kEstab1),
                            LinhaN(kEstab2), LinhaO(kEstab2)});
}

class Extrato : public ::testing::Test {
 protected:
  // Writes the archive "Retorno.zip" with the members and takes it in.
  ResultadoExtrato Carrega(const std::vector<MembroTeste>& membros,
                           const LimitesExtrato& limites = {}) {
    teste::GravaZipTeste(arquivo(), membros);
    return ExtratoCarregaArquivo(base.banco(), arquivo(), ChaveFalsa(),
                                 limites);
  }

  // The archive's expected member holding the text sealed with the key.
  static MembroTeste Membro(const std::string& texto,
                            const ChaveExtrato& chave = ChaveFalsa(),
                            const std::string& nome = "Retorno.QuvCr") {
    // The member is sealed with CifraExtrato under the given key. The default name is the one the
    // loader accepts.
    return {nome, CifraExtrato(texto, chave)};
  }

  fs::path arquivo() const { return pasta.caminho() / "Retorno.zip"; }

  std::int64_t Conta(const std::string& tabela) {
    // An empty result from Escalar becomes -1, which no real count can match.
    return base.banco().Escalar("SELECT COUNT(*) FROM " + tabela).value_or(-1);
  }

  std::string Texto(const std::string& sql) {
    Comando consulta(base.banco(), sql);
    // "(nada)" stands for a query that returned no row.
    return consulta.Proxima() ? consulta.Texto(0) : "(nada)";
  }

  teste::BaseTemporaria base;
  teste::PastaTeste pasta;
};

TEST_F(Extrato, CarregaOsQuatroRegistrosEmOrdem) {
  std::string texto = FechaTextoExtrato(
      {LinhaM('2'), "X linha de outro tipo", LinhaN(kEstab1), LinhaO(kEstab1),
       LinhaP(kEstab1, "032009"), LinhaN(kEstab2)});
  ResultadoExtrato resultado = Carrega({Membro(texto)});
  ASSERT_TRUE(resultado.Carregado()) << resultado.mensagens.front();
  EXPECT_EQ(Conta("TabAutorExtrato"), 1);
  EXPECT_EQ(Conta("TabEstabExtrato"), 2);
  EXPECT_EQ(Conta("TabDovraExtrato"), 1);
  EXPECT_EQ(Conta("TabAcertoExtrato"), 1);
  EXPECT_EQ(Texto("SELECT TPARQ || CPT || RAZAO FROM TabAutorExtrato"),
            "2032009AUTORIZADA DE TESTE LTDA");
  // Both establishment rows carry author type "1" and the M record's identifier, kEstab1, even the
  // row for kEstab2.
  EXPECT_EQ(Texto("SELECT group_concat(IDENTIFICADOR || TIPOAUTOR || "
                  "IDENTAUTOR, ' ') FROM (SELECT * FROM TabEstabExtrato "
                  "ORDER BY NUMREG)"),
            kEstab1 + "1" + kEstab1 + " " + kEstab2 + "1" + kEstab1);
  EXPECT_EQ(Texto("SELECT PRIMDIA || '/' || TOTADM || '/' || ULTDIA FROM "
                  "TabDovraExtrato"),
            "1/7/17");
  // CPTACERTO "032009", ADMINC 1, DESEXC 0 and NUMEXT 1 concatenate to "032009101".
  EXPECT_EQ(Texto("SELECT CPTACERTO || ADMINC || DESEXC || NUMEXT FROM "
                  "TabAcertoExtrato"),
            "032009101");
  // count() skips nulls, so 0 means the load marks no establishment for printing.
  EXPECT_EQ(Texto("SELECT count(IMPRIMIR) FROM TabEstabExtrato"), "0");
}

// Thirty copies of each record print as one page: the join of the print
// query stays as small as the records; an establishment given again with
// other data is refused.
TEST_F(Extrato, RegistrosRepetidosContamUmaVez) {
  std::vector<std::string> linhas;
  for (int i = 0; i < 30; ++i)
    for (const std::string& linha :
         {LinhaM(), LinhaN(kEstab1), LinhaO(kEstab1)})
      linhas.push_back(linha);
  linhas.push_back("X fim, com o CRC");
  ResultadoExtrato resultado = Carrega({Membro(FechaTextoExtrato(linhas))});
  ASSERT_TRUE(resultado.Carregado()) << resultado.mensagens.front();
  EXPECT_EQ(Conta("TabAutorExtrato"), 1);
  EXPECT_EQ(Conta("TabEstabExtrato"), 1);
  EXPECT_EQ(Conta("TabDovraExtrato"), 1);
  // Marking every establishment shows that the print query yields one row despite the thirty
  // copies.
  base.banco().Executa("UPDATE TabEstabExtrato SET IMPRIMIR = '1'");
  EXPECT_EQ(ConsultaImpExtrato(base.banco()).size(), 1u);

  std::string outraRazao = LinhaN(kEstab1);
  // Flips the character at offset 20 between X and Y, so the line differs from the first N for the
  // same identifier.
  outraRazao[20] = outraRazao[20] == 'X' ? 'Y' : 'X';
  EXPECT_EQ(
      Carrega(
          {Membro(FechaTextoExtrato({LinhaM(), LinhaN(kEstab1), outraRazao}))})
          .mensagens,
      (std::vector<std::string>{kMensagemCargaEstab, kMensagemCarga}));

  // The authorised party given again, with other data, joins once.
  ASSERT_TRUE(
      Carrega({Membro(FechaTextoExtrato({LinhaM(), LinhaN(kEstab1),
                                         LinhaO(kEstab1), LinhaM('1', '0')}))})
          .Carregado());
  base.banco().Executa("UPDATE TabEstabExtrato SET IMPRIMIR = '1'");
  EXPECT_EQ(ConsultaImpExtrato(base.banco()).size(), 1u);
}

// Empty lines cost no memory of their own and change nothing.
TEST(LinhasExtrato, LinhasVaziasNaoSaoGuardadas) {
  // One hundred thousand line breaks.
  const std::string vazias(100000, '\n');
  // Empty lines between records are dropped, leaving M, N and O.
  EXPECT_EQ(LinhasExtrato("M\n" + vazias + "N\r\n\r\nO").size(), 3u);
  EXPECT_EQ(LinhasExtrato("M\n" + vazias).size(), 2u) << "a última, vazia";
  EXPECT_EQ(LinhasExtrato(vazias + "M").size(), 2u) << "a primeira, vazia";
  std::string texto = FechaTextoExtrato({LinhaM(), LinhaN(kEstab1)});
  // Leading blank lines do not upset the CRC check.
  EXPECT_TRUE(ConfereCRCExtrato(LinhasExtrato("\r\n\r\n" + texto)));
}

// Every hostile or broken archive ends with its message and leaves the
// extract taken in before as it was.
TEST_F(Extrato, TabelaDeFalhas) {
  // This first load leaves two establishment rows and two DOVRA rows, which every case below must
  // leave in place.
  ASSERT_TRUE(Carrega({Membro(TextoDovra())}).Carregado());
  std::string selado = CifraExtrato(TextoDovra(), ChaveFalsa());
  std::string adulterado = selado;
  // Flipping the low bit of the middle byte must make decryption fail.
  adulterado[adulterado.size() / 2] ^= 1;
  // A 2 MiB line of blanks, twice the 1 MiB text limit that the "bomba" case sets.
  std::string bomba(2 << 20, ' ');
  bomba = FechaTextoExtrato({LinhaM(), bomba});
  std::string naoM = FechaTextoExtrato({LinhaN(kEstab1), LinhaM()});
  std::string contagem = LinhaO(kEstab1);
  // Puts a letter into characters 16 to 20 of the O line, so the DOVRA load rejects the count.
  contagem.replace(16, 5, "12a45");
  std::string ruim = FechaTextoExtrato({LinhaM(), LinhaN(kEstab1), contagem});

  struct Caso {
    const char* nome;
    std::vector<MembroTeste> membros;
    std::vector<std::string> mensagens;
    LimitesExtrato limites = {};
  };
  const std::vector<Caso> casos = {
      {"membro de outro nome",
       {Membro(TextoDovra(), ChaveFalsa(), "Outro.QuvCr")},
       {kMensagemTratamento}},
      {"../x",
       {Membro(TextoDovra(), ChaveFalsa(), "../x")},
       {kMensagemTratamento}},
      {"nome repetido",
       {Membro(TextoDovra()),
        Membro(TextoDovra(), ChaveFalsa(), "a/RETORNO.quvcr")},
       {kMensagemDescompactacao}},
      {"membro cifrado no zip",
       {{"Retorno.QuvCr", selado, true}},
       {kMensagemDescompactacao}},
      {"membro acima do limite",
       {Membro(TextoDovra())},
       {kMensagemDescompactacao},
       {64, kLimiteTextoExtrato}},
      {"chave errada",
       {Membro(TextoDovra(), teste::OutraChaveFalsa())},
       {kMensagemDecifracao}},
      {"corpo adulterado",
       {{"Retorno.QuvCr", adulterado}},
       {kMensagemDecifracao}},
      {"nao cifrado", {{"Retorno.QuvCr", TextoDovra()}}, {kMensagemDecifracao}},
      {"bomba",
       {Membro(bomba)},
       {kMensagemDecifracao},
       {kLimiteTextoExtrato, 1 << 20}},
      {"texto vazio", {Membro("")}, {kMensagemCRC}},
      {"CRC errado", {Membro(TextoDovra() + "x")}, {kMensagemCRC}},
      {"primeira linha sem M",
       {Membro(naoM)},
       {kMensagemCargaAutor, kMensagemCarga}},
      {"contagem 12a45", {Membro(ruim)}, {kMensagemCargaDovra, kMensagemCarga}},
  };
  for (const Caso& caso : casos) {
    ResultadoExtrato resultado = Carrega(caso.membros, caso.limites);
    EXPECT_EQ(resultado.mensagens, caso.mensagens) << caso.nome;
    EXPECT_EQ(Conta("TabEstabExtrato"), 2) << caso.nome;
    EXPECT_EQ(Conta("TabDovraExtrato"), 2) << caso.nome;
  }
  // Without a key the archive cannot be decrypted.
  EXPECT_EQ(
      ExtratoCarregaArquivo(base.banco(), arquivo(), std::nullopt).mensagens,
      std::vector<std::string>{kMensagemDecifracao})
      << "sem chave";
  std::ofstream(arquivo(), std::ios::trunc) << "isto nao e um zip";
  EXPECT_EQ(
      ExtratoCarregaArquivo(base.banco(), arquivo(), ChaveFalsa()).mensagens,
      std::vector<std::string>{kMensagemDescompactacao});
  // The folder holds only the archive, so no member was extracted to disk.
  EXPECT_EQ(std::distance(fs::directory_iterator(pasta.caminho()), {}), 1)
      << "nada além do arquivo escolhido";
}

// A database that cannot be written is named as such, never blamed on the
// archive.
TEST_F(Extrato, BaseQueNaoGravaNaoCulpaOArquivo) {
  // With SQLite's query_only set, every write fails. The setting is lifted right after the load so
  // the assertions below do not depend on it.
  base.banco().Executa("PRAGMA query_only = 1");
  ResultadoExtrato resultado = Carrega({Membro(TextoDovra())});
  base.banco().Executa("PRAGMA query_only = 0");
  ASSERT_EQ(resultado.mensagens.size(), 1u);
  EXPECT_NE(resultado.mensagens[0], kMensagemTratamento);
  // The message must name the read-only database instead of the generic tratamento message.
  EXPECT_NE(resultado.mensagens[0].find("somente leitura"), std::string::npos)
      << resultado.mensagens[0];
}

TEST_F(Extrato, TamanhoDeclaradoFalso) {
  // A stored member whose central directory claims one byte more.
  std::string bytes = CifraExtrato(TextoDovra(), ChaveFalsa());
  teste::GravaZipTeste(arquivo(), {{"Retorno.QuvCr", bytes}});
  std::string zip;
  {
    std::ifstream entrada(arquivo(), std::ios::binary);
    zip.assign(std::istreambuf_iterator<char>(entrada), {});
  }
  // "PK\x01\x02" is the ZIP central directory header signature.
  auto central = zip.find(std::string("PK\x01\x02", 4));
  ASSERT_NE(central, std::string::npos);
  // Offset 24 in that header is the low byte of the uncompressed size, so the declared size no
  // longer matches the stored bytes.
  zip[central + 24] = static_cast<char>(zip[central + 24] + 1);
  std::ofstream(arquivo(), std::ios::binary | std::ios::trunc) << zip;
  EXPECT_EQ(
      ExtratoCarregaArquivo(base.banco(), arquivo(), ChaveFalsa()).mensagens,
      std::vector<std::string>{kMensagemDescompactacao});
}

TEST_F(Extrato, MembroEmPastaEhLidoSemNadaGravar) {
  ResultadoExtrato resultado =
      Carrega({Membro(TextoDovra(), ChaveFalsa(), "../../RETORNO.QUVCR")});
  EXPECT_TRUE(resultado.Carregado());
  EXPECT_EQ(std::distance(fs::directory_iterator(pasta.caminho()), {}), 1);
}

TEST(CRCExtrato, SoOConteudoDasLinhasConta) {
  std::vector<std::string> linhas = {LinhaM(), LinhaN(kEstab1)};
  std::string crlf = FechaTextoExtrato(linhas, "\r\n");
  std::string lf = FechaTextoExtrato(linhas, "\n");
  // Two lines plus the CRC line differ by two line breaks, so each break adds one byte more in the
  // CRLF form.
  EXPECT_EQ(crlf.size(), lf.size() + 2);
  for (const std::string& texto : {crlf, lf, crlf.substr(0, crlf.size() - 2)})
    EXPECT_TRUE(ConfereCRCExtrato(LinhasExtrato(texto)));
  // An extra trailing break adds an empty line, and the CRC no longer matches.
  EXPECT_FALSE(ConfereCRCExtrato(LinhasExtrato(crlf + "\r\n")));
  EXPECT_FALSE(ConfereCRCExtrato(LinhasExtrato("")));

  // A line whose CRC has three digits: blanks in front match, zeros do not.
  std::string linha;
  // Tries "M0", "M1", ... until a line's CRC is three characters long, leaving room for padding in
  // front.
  for (int i = 0; CRCExtrato({linha, ""}).size() != 3; ++i)
    linha = "M" + std::to_string(i);
  std::string crc = CRCExtrato({linha, ""});
  // Padding the CRC with blanks is accepted, but padding with zeros is not.
  EXPECT_TRUE(ConfereCRCExtrato({linha + "  " + crc}));
  EXPECT_FALSE(ConfereCRCExtrato({linha + "00" + crc}));
}

TEST_F(Extrato, LayoutDoRegistroNPelaPosicao66DoM) {
  struct Caso {
    char layout;
    bool longo;
  };
  // A NUL or blank at that position, or '2', selects the short N layout; '0' and '1' select the
  // long one.
  for (Caso caso : {Caso{'\0', false}, Caso{' ', false}, Caso{'0', true},
                    Caso{'1', true}, Caso{'2', false}}) {
    std::string texto = FechaTextoExtrato(
        {LinhaM('1', caso.layout), LinhaN(kEstab1, caso.longo)});
    ASSERT_TRUE(Carrega({Membro(texto)}).Carregado()) << caso.layout;
    EXPECT_EQ(Texto("SELECT CODCNAE || '|' || DESCCNAE || '|' || MENSAGEM || "
                    "'|' || DATAEMISS FROM TabEstabExtrato"),
              std::string(caso.longo ? "4711302" : "52116") +
                  "|COMERCIO VAREJISTA|PROCESSADO|15/04/2009")
        << caso.layout;
  }
}

TEST_F(Extrato, VintePDeUmEstabelecimentoSaoDuasPaginas) {
  std::vector<std::string> linhas = {LinhaM('2')};
  for (int mes = 20; mes >= 1; --mes)
    linhas.push_back(LinhaP(kEstab1, std::string(mes < 10 ? "0" : "") +
                                         std::to_string(mes % 12 + 1) +
                                         "2008"));
  linhas.push_back(LinhaN(kEstab2));
  linhas.push_back(LinhaP(kEstab2, "012009"));
  ASSERT_TRUE(Carrega({Membro(FechaTextoExtrato(linhas))}).Carregado());
  EXPECT_EQ(Texto("SELECT group_concat(NUMEXT, '') FROM (SELECT NUMEXT FROM "
                  "TabAcertoExtrato ORDER BY NUMREG)"),
            std::string(18, '1') + "22" + "1");
}

TEST_F(Extrato, CampoAlemDoFimDaLinhaFicaVazio) {
  // Keeps only the first 23 characters of the O line, cutting off later fields.
  std::string curta = LinhaO(kEstab1).substr(0, 23);
  ASSERT_TRUE(Carrega({Membro(FechaTextoExtrato({LinhaM(), curta, LinhaM()}))})
                  .Carregado());
  // REEMP lies past the cut and is stored as null, which coalesce shows as "vazio".
  EXPECT_EQ(Texto("SELECT PRIMDIA || '|' || PRIMEMPREG || '|' || "
                  "coalesce(REEMP, 'vazio') FROM TabDovraExtrato"),
            "1|0|vazio");
}

}  // namespace
}  // namespace quv
