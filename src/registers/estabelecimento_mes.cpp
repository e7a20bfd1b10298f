/*
 * Reads an establishment's register row, its stock row of one competência and whether it is the
 * declarant, and marks its stock row as changed. Parameters are converted from Windows-1252 to
 * UTF-8 for binding, and each text column is converted back to Windows-1252.
 */
#include "registers/estabelecimento_mes.h"

#include "base/cp1252.h"

namespace quv {

std::optional<EstabelecimentoMes> LeEstabelecimentoMes(
    Banco& banco, int competencia, const std::string& tipo,
    const std::string& identificador) {
  const std::string u8tipo = Cp1252ParaUtf8(tipo);
  const std::string u8identificador = Cp1252ParaUtf8(identificador);
  Comando cadastro(banco,
                   "SELECT RAZAOSOCIAL, ENDERECO, BAIRRO, CEP, UF FROM "
                   "QUVESTABCAD WHERE TIPOIDENTIFICADOR = ? AND "
                   "IDENTIFICADOR = ?");
  cadastro.Liga(1, u8tipo).Liga(2, u8identificador);
  // Without a register row the stock and declarant queries are not run.
  if (!cadastro.Proxima()) return std::nullopt;
  EstabelecimentoMes estab;
  auto texto = [&](const Comando& c, int coluna) {
    return Utf8ParaCp1252(c.Texto(coluna));
  };
  estab.razaoSocial = texto(cadastro, 0);
  estab.endereco = texto(cadastro, 1);
  estab.bairro = texto(cadastro, 2);
  estab.cep = texto(cadastro, 3);
  estab.uf = texto(cadastro, 4);

  Comando estoque(banco,
                  "SELECT ESTOQUEINICIAL, TOTALADM, TOTALDESL, estoquefinal, "
                  "PRIMEIRADECLA, ALTERACAO FROM QUVESTABESTQ WHERE "
                  "COMPETENCIA = ? AND TIPOIDENTIFICADOR = ? AND "
                  "IDENTIFICADOR = ?");
  estoque.Liga(1, competencia).Liga(2, u8tipo).Liga(3, u8identificador);
  // When no stock row exists, temEstoque stays false and the counts stay zero.
  if (estoque.Proxima()) {
    estab.temEstoque = true;
    estab.estoqueInicial = estoque.Inteiro(0);
    estab.totalAdm = estoque.Inteiro(1);
    estab.totalDesl = estoque.Inteiro(2);
    estab.estoqueFinal = estoque.Inteiro(3);
    estab.primeiraDecla = texto(estoque, 4);
    estab.alteracao = texto(estoque, 5);
  }

  Comando declarante(banco,
                     "SELECT 1 FROM QuvD00 WHERE TpIdent = ? AND "
                     "Identificador = ?");
  declarante.Liga(1, u8tipo).Liga(2, u8identificador);
  // Any matching row in QuvD00 makes it the declarant.
  estab.autorizado = declarante.Proxima();
  return estab;
}

void MarcaEstabelecimentoAlterado(Banco& banco, int competencia,
                                  const std::string& tipo,
                                  const std::string& identificador) {
  // The ALTERACAO = '1' condition in WHERE makes the update change nothing for any other state;
  // the competência is widened to int64 for the parameter list.
  banco.Executa(
      "UPDATE QUVESTABESTQ SET ALTERACAO = '2' WHERE COMPETENCIA = ? AND "
      "TIPOIDENTIFICADOR = ? AND IDENTIFICADOR = ? AND ALTERACAO = '1'",
      {std::int64_t{competencia}, Cp1252ParaUtf8(tipo),
       Cp1252ParaUtf8(identificador)});
}

}  // namespace quv
