/*
 * Loads the declarant and shows it in the record A dialog through InteracaoUnificacao. It writes
 * the declarant back only when the dialog returns confirmed with the altered mark.
 * BlocoDoDeclarante copies the stored Declarante into the dialog's block and prepares its contact
 * part for the current record length. GravaDeclaranteConfirmado then updates QuvD00 and the
 * matching establishment, and commits inside a Transacao after both statements have run.
 */
#include "declaration/unificacao/declarante_unificacao.h"

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "declaration/analise/confirma_contato.h"
#include "declaration/layout/layout.h"

namespace quv {

namespace {

constexpr const char* kTitulo = "Confirma Dados do Registro \"A\"";
constexpr const char* kMensagem =
    "Os registros \"A\" dos arquivos unificados serão ignorados. Após a "_cp
    "unificação será gerado novo registro \"A\", com os dados do "_cp
    "Autorizado cadastrados no Aplicativo e que estão listados abaixo."_cp;

// A text column as stored: trimmed and in UTF-8.
Valor Coluna(const std::string& texto) { return Cp1252ParaUtf8(Apara(texto)); }

// A column that a blank value clears.
Valor ColunaOuNula(const std::string& texto) {
  // A blank value yields nullptr instead of an empty text.
  if (Vazio(texto)) return nullptr;
  return Coluna(texto);
}

}  // namespace

BlocoDeclarante BlocoDoDeclarante(const Declarante& d) {
  BlocoDeclarante bloco;
  bloco.tipo = d.tpIdent;
  bloco.identificador = d.identificador;
  bloco.razaoSocial = d.razaoSoc;
  bloco.endereco = d.endereco;
  bloco.contato = {d.contato,  d.cep,   d.uf,    d.ddd,
                   d.telefone, d.ramal, d.email, d.cpfResponsavel};
  PreparaBlocoContato(kTamanhoAtual, bloco.contato);
  return bloco;
}

void GravaDeclaranteConfirmado(Banco& banco, const BlocoDeclarante& bloco) {
  const BlocoContato& c = bloco.contato;
  Transacao transacao(banco);
  // There is no WHERE clause, so every row of QuvD00 takes these values.
  banco.Executa(
      "UPDATE QuvD00 SET TpIdent = ?, Identificador = ?, RazaoSoc = ?, "
      "Endereco = ?, Cep = ?, Uf = ?, DDD = ?, Telefone = ?, Ramal = ?, "
      "Contato = ?, E_Mail = ?, CpfResponsavel = ?",
      {Coluna(bloco.tipo), Coluna(bloco.identificador),
       Coluna(bloco.razaoSocial), Coluna(bloco.endereco), Coluna(c.cep),
       Coluna(c.uf), Coluna(c.ddd), Coluna(c.telefone), ColunaOuNula(c.ramal),
       Coluna(c.contato), ColunaOuNula(c.email), ColunaOuNula(c.cpf)});
  // The establishment is found by the confirmed key and keeps it: rewriting
  // a key would part the establishment from its stock and movements.
  banco.Executa(
      "UPDATE QUVESTABCAD SET RAZAOSOCIAL = ?, ENDERECO = ?, CEP = ?, "
      "UF = ?, DDD = ?, TELEFONE = ?, EMAIL = ? "
      "WHERE TIPOIDENTIFICADOR = ? AND IDENTIFICADOR = ?",
      {Coluna(bloco.razaoSocial), Coluna(bloco.endereco), Coluna(c.cep),
       Coluna(c.uf), Coluna(c.ddd), Coluna(c.telefone), Coluna(c.email),
       Coluna(bloco.tipo), Coluna(bloco.identificador)});
  transacao.Confirma();
}

bool ConfirmaDeclaranteUnificacao(Banco& banco,
                                  InteracaoUnificacao& interacao) {
  BlocoDeclarante bloco = BlocoDoDeclarante(LeDeclarante(banco));
  // A false answer leaves the database untouched. A true answer without the altered mark also
  // writes nothing; RespostasUnificacao gives this case, because it returns true and leaves the
  // block as built.
  if (!interacao.ConfirmaDadosRegA(kTitulo, kMensagem, bloco)) return false;
  if (bloco.alterado) GravaDeclaranteConfirmado(banco, bloco);
  return true;
}

}  // namespace quv
