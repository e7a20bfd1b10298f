#pragma once

#include <string>
#include <string_view>

#include "reports/linhas_relatorio.h"
#include "rules/referencias.h"

// How the movement reports show the fields of the report tables: the one
// place of the masks, the pay, the dates and the fixed texts. Texts are
// Windows-1252.

namespace quv {

// "Competência: MARÇO DE 2009" for "032009"; "Competência inválida" when
// the month is not a number from 1 to 12 or the year is not four digits.
std::string TextoCompetencia(std::string_view mesAno);

// "CNPJ: 12.345.678/0001-95" or "CEI: 12345.67890-12".
std::string IdentificadorExibido(const std::string& tipo,
                                 const std::string& identificador);

// The caption of an establishment in the selection list: "CNPJ - " and the
// masked CNPJ, or "CEI  - " and the masked CEI, then " - " and the name.
std::string ItemSelecao(const EstabRel& estab);

std::string PisExibido(const std::string& pis);    // ###.#####.##-#
std::string CepExibido(const std::string& cep);    // #####-###
std::string DataExibida(const std::string& data);  // DDMMAAAA as DD/MM/AAAA
// A corrected month MMAAAA (zeros in front when shorter) as MM/AAAA.
std::string CompetenciaExibida(const std::string& mesAno);

// The pay in centavos as "3.851,72", whatever the locale; punctuation of
// the field is ignored and a field that holds no digits shows as "0,00".
std::string SalarioExibido(const std::string& remuneracao);

// "SIM" for deficiency "1", else "NÃO"; the deficiency type only with "1".
std::string DeficienciaExibida(const std::string& defFisico);
std::string TipoDeficienciaExibido(const std::string& defFisico,
                                   const std::string& tipo);

// "SIM", "NÃO" or "NÃO INFORMADO".
std::string AprendizExibido(const std::string& aprendiz);

// The description of TabRacaCor, or "NÃO INFORMADO" when blank or unknown.
std::string RacaCorExibida(const Referencias& referencias,
                           const std::string& racaCor);

// The CBO 2002 code and its description, "ERRO" when it is unknown.
struct CboExibido {
  std::string codigo;
  std::string descricao;
};
CboExibido CboDoMovimento(const Referencias& referencias,
                          const MovimentoRel& movimento);
// The same, falling back to the former code of TABCBO when the CBO 2002
// is unknown (the corrections listing of the register).
CboExibido CboComAntigo(const Referencias& referencias,
                        const MovimentoRel& movimento);

// The description of the CNAE: of TABCNAE20, else of TABCNAE, else blank.
std::string DescricaoCnae(const Referencias& referencias,
                          const std::string& cnae);

// The description of TABTIPOMOV and of TABINSTRUCAO, blank when unknown.
std::string DescricaoTipoMov(const Referencias& referencias,
                             const std::string& codigo);
std::string DescricaoInstrucao(const Referencias& referencias,
                               const std::string& codigo);

// The CTPS in its three columns: with a valid UF, number, série and UF;
// otherwise number and série together in the first.
struct CtpsExibida {
  std::string numero;
  std::string serie;
  std::string uf;
};
CtpsExibida CtpsDoMovimento(const Referencias& referencias,
                            const MovimentoRel& movimento);

// Size texts of an establishment: of the summary, of the corrections and
// of the complete register. An unknown code shows blank.
enum class TextosPorte { Resumo, Acertos, Cadastro, Reduzido };
std::string PorteExibido(const std::string& codigo, TextosPorte textos);

// Sex texts: "1 - MASCULINO", "MASC" or "MASCULINO" and their feminine.
enum class TextosSexo { Completo, Curto, Nome };
std::string SexoExibido(const std::string& sexo, TextosSexo textos);

// "EXCLUSÃO", "INCLUSÃO" or "ERRO" of an update code.
std::string AtualizacaoExibida(const std::string& codigo);

}  // namespace quv
