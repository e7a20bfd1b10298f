#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/literal_cp1252.h"
#include "data/banco.h"
#include "data/declarante.h"
#include "declaration/analise/interacao_analise.h"
#include "declaration/layout/layout.h"

// The tables the conversion of a DOVRA file into an ACERTO file works on:
// the file's establishments in QuvEstabRel, its records C and X in
// TabAuxAcerto, and the register (QUVESTABCAD with its QUVESTABESTQ row)
// for establishments the file does not describe. Texts are Windows-1252.

namespace quv {

// An establishment as its record B is rebuilt. Every field is trimmed; the
// CNAE holds seven characters in both layouts (the old layout's class
// followed by its two subclass digits).
struct EstabelecimentoConversao {
  std::string tipo;
  std::string identificador;
  std::string primeiraDeclaracao;
  std::string alteracao;
  std::string cep;
  std::string cnae;
  std::string razaoSocial;
  std::string endereco;
  std::string bairro;
  std::string uf;
  std::string primeiroDia;
  std::string porte;
  std::string ddd;
  std::string telefone;
  std::string email;
};

// The identifier as the conversion keys an establishment: trimmed and
// zero-filled to 14 characters.
std::string IdentificadorChave(const std::string& identificador);

// The establishment of a record B of the record length.
EstabelecimentoConversao EstabelecimentoDoRegistroB(const std::string& linha,
                                                    std::size_t tamanho);

// Record B of the layout, with a blank sequence: identifier and first day
// zero-filled, CEP filled on the right with "0", the CNAE split into class
// and subclass digits for the old layout, DDD and telephone zero-filled.
std::string MontaRegistroBConvertido(const EstabelecimentoConversao& estab,
                                     std::size_t tamanho);

// Appends the establishment to QuvEstabRel unless it already has a row
// there (the first record B of an establishment wins).
void GravaEstabRel(Banco& banco, const EstabelecimentoConversao& estab,
                   std::size_t tamanho);

// The rows of QuvEstabRel in type + identifier order.
std::vector<EstabelecimentoConversao> LeEstabRel(Banco& banco);

// Appends a correction to TabAuxAcerto: the fields of `registro` as they
// stand, `linha` (the record read, first 150 characters) as its record
// text. A competência that is not six digits is kept only in that text.
void GravaAuxAcertoConversao(Banco& banco, const RegistroMovimento& registro,
                             const std::string& linha);

// The rows of TabAuxAcerto in the order of TABAUXACERTOI1 (type,
// identifier, then as appended), each as a record X with a blank sequence
// and its competência as six characters MMAAAA.
std::vector<RegistroMovimento> LeAuxAcertoPorEstabelecimento(Banco& banco);

inline constexpr const char* kConversaoCancelada =
    "Conversão de Arquivo CANCELADA."_cp;
inline constexpr const char* kConversaoNaoCadastrados =
    "Para converter as informações  para o novo layout do arquivo de "_cp
    "acerto, é necessário cadastrar os Estabelecimentos abaixo no módulo "_cp
    "\"Gerador - Cadastro de Estabelecimentos\"."_cp;

// Record A of the declarant of QuvD00 for the competência in force
// (MMAAAA), its totals blank: identifier, DDD, telephone and extension
// zero-filled, CEP filled on the right with "0". `campo2` is the old
// layout's position 2.
std::string RegistroADoDeclarante(const Declarante& declarante,
                                  const std::string& competenciaMesAno,
                                  const std::string& campo2,
                                  std::size_t tamanho);

// Writes the counts of records B and of movements into record A.
void EscreveTotaisRegistroA(std::string& registroA, long estabelecimentos,
                            long movimentos, std::size_t tamanho);

// A registered establishment without its stock row of the competência in
// force stops a conversion: the message names it, so the user knows which
// one to open in the register.
std::string MensagemInconsistencia(const std::string& tipo,
                                   const std::string& identificador);

// The first-day confirmation of the establishment, labelled with the
// competência in force (MMAAAA); the confirmed data replaces the shown.
// False when the user cancels.
bool ConfirmaPrimeiroDiaEstabelecimento(InteracaoAnalise& interacao,
                                        const std::string& competenciaMesAno,
                                        EstabelecimentoConversao& e);

// Whether an establishment is in the register and has its stock row of the
// competência.
enum class SituacaoCadastro { NaoCadastrado, SemEstoque, Cadastrado };

struct CadastroConversao {
  SituacaoCadastro situacao = SituacaoCadastro::NaoCadastrado;
  EstabelecimentoConversao estabelecimento;  // filled when Cadastrado
};

// The register's data of the establishment with PRIMEIRADECLA, ALTERACAO
// and ESTOQUEINICIAL of its stock row of `competencia` (AAAAMM).
CadastroConversao LeCadastroConversao(Banco& banco, const std::string& tipo,
                                      const std::string& identificador,
                                      int competencia);

}  // namespace quv
