#include "extrato/extrato_carga.h"

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_set>

#include "base/cp1252.h"
#include "base/texto.h"
#include "data/sequencia.h"
#include "extrato/extrato_registros.h"

namespace quv {

namespace {

// One extract table: its INSERT and its numbering.
class Destino {
 public:
  Destino(Banco& banco, const char* tabela,
          std::span<const CampoExtrato> campos,
          const std::vector<const char*>& extras = {})
      : banco_(banco),
        numeracao_(banco, Maiusculas(tabela)),
        sql_(Insercao(tabela, campos, extras)) {}

  // Stores the line's fields, then the extra values; `campos` names the
  // columns the destination was made with, in the same order (the two
  // layouts of record N do). Texts lose their trailing blanks. False when
  // a count is not digits only.
  bool Grava(std::string_view linha, std::span<const CampoExtrato> campos,
             const std::vector<std::string>& extras = {}) {
    Comando& insere = banco_.Preparado(sql_);
    int posicao = 1;
    insere.Liga(posicao++, numeracao_.Proximo());
    for (const CampoExtrato& campo : campos) {
      std::string_view valor = CampoDaLinha(linha, campo);
      if (!campo.contagem) {
        insere.Liga(posicao++, Cp1252ParaUtf8(SemBrancosFinais(valor)));
      } else if (valor.empty()) {
        insere.Liga(posicao++, Valor{nullptr});
      } else {
        std::optional<std::int64_t> numero = Contagem(valor);
        if (!numero) return false;
        insere.Liga(posicao++, *numero);
      }
    }
    for (const std::string& extra : extras)
      insere.Liga(posicao++, Cp1252ParaUtf8(extra));
    insere.Executa();
    return true;
  }

  void Guarda() { numeracao_.Guarda(); }

 private:
  static std::string Insercao(const char* tabela,
                              std::span<const CampoExtrato> campos,
                              const std::vector<const char*>& extras) {
    std::string colunas = "NUMREG";
    std::string valores = "?";
    for (const CampoExtrato& campo : campos) {
      colunas += std::string(", ") + campo.coluna;
      valores += ", ?";
    }
    for (const char* extra : extras) {
      colunas += std::string(", ") + extra;
      valores += ", ?";
    }
    return std::string("INSERT INTO ") + tabela + " (" + colunas +
           ") VALUES (" + valores + ")";
  }

  static std::string_view SemBrancosFinais(std::string_view texto) {
    while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
    return texto;
  }

  // A count (a field of at most five characters) written in digits only;
  // nothing for any other text.
  static std::optional<std::int64_t> Contagem(std::string_view texto) {
    if (!SoDigitos(texto)) return {};
    std::int64_t numero = 0;
    for (char c : texto) numero = numero * 10 + (c - '0');
    return numero;
  }

  Banco& banco_;
  NumeracaoEmLote numeracao_;
  std::string sql_;
};

// The state of one load: a destination per table and what the lines
// before tell the next one.
class Carga {
 public:
  explicit Carga(Banco& banco)
      : autor_(banco, "TabAutorExtrato", CamposAutorExtrato()),
        estab_(banco, "TabEstabExtrato", CamposEstabExtrato(true),
               {"TIPOAUTOR", "IDENTAUTOR"}),
        dovra_(banco, "TabDovraExtrato", CamposDovraExtrato()),
        acerto_(banco, "TabAcertoExtrato", CamposAcertoExtrato(), {"NUMEXT"}) {}

  // Stores one line; the message of its table when it cannot be stored. A
  // line that repeats an earlier one is stored once and an establishment
  // that comes again with other data is refused, so the pages, one per
  // movement record, stay as many as the text's records.
  std::string Linha(std::string_view linha, std::string_view primeira) {
    if (!vistas_.insert(linha).second) return "";
    switch (linha.empty() ? '\0' : linha[0]) {
      case 'M':
        layout_ = linha.size() >= kPosicaoLayoutExtrato
                      ? linha[kPosicaoLayoutExtrato - 1]
                      : '\0';
        return autor_.Grava(linha, CamposAutorExtrato()) ? ""
                                                         : kMensagemCargaAutor;
      case 'N':
        return Nova(estabelecimentos_, linha.substr(1, kChaveEstab)) &&
                       Estabelecimento(linha, primeira)
                   ? ""
                   : kMensagemCargaEstab;
      case 'O':
        return dovra_.Grava(linha, CamposDovraExtrato()) ? ""
                                                         : kMensagemCargaDovra;
      case 'P':
        return Acerto(linha) ? "" : kMensagemCargaAcerto;
      default:
        return "";
    }
  }

  void Guarda() {
    for (Destino* destino : {&autor_, &estab_, &dovra_, &acerto_})
      destino->Guarda();
  }

 private:
  bool Estabelecimento(std::string_view linha, std::string_view primeira) {
    const CampoExtrato& tipo = CamposAutorExtrato()[1];
    const CampoExtrato& identificador = CamposAutorExtrato()[2];
    std::vector<std::string> autor = {
        std::string(CampoDaLinha(primeira, tipo)),
        std::string(CampoDaLinha(primeira, identificador))};
    bool longo = layout_ == '0' || layout_ == '1';
    // Both layouts fill the same columns, in the same order.
    return estab_.Grava(linha, CamposEstabExtrato(longo), autor);
  }

  // Whether the key was not seen before; it is seen from now on.
  static bool Nova(std::unordered_set<std::string>& vistas,
                   std::string_view chave) {
    return vistas.emplace(chave).second;
  }

  bool Acerto(std::string_view linha) {
    std::string_view estab = linha.substr(1, 15);
    if (estab != estabAcerto_) {
      estabAcerto_ = std::string(estab);
      contador_ = 0;
    }
    ++contador_;
    return acerto_.Grava(linha, CamposAcertoExtrato(),
                         {contador_ <= kLinhasPorPagina ? "1" : "2"});
  }

  static constexpr int kLinhasPorPagina = 18;
  // Type and identifier of an establishment, positions 2 to 16.
  static constexpr std::size_t kChaveEstab = 15;

  Destino autor_;
  Destino estab_;
  Destino dovra_;
  Destino acerto_;
  char layout_ = '\0';
  std::optional<std::string> estabAcerto_;
  int contador_ = 0;
  std::unordered_set<std::string_view> vistas_;  // views into the text
  std::unordered_set<std::string> estabelecimentos_;
};

}  // namespace

bool ConfereCRCExtrato(const std::vector<std::string_view>& linhas) {
  std::string_view guardado =
      linhas.empty() ? std::string_view() : linhas.back();
  if (guardado.size() > 5) guardado.remove_prefix(guardado.size() - 5);
  return CRCExtrato(linhas) == Aparado(guardado);
}

std::string CarregaTabelasExtrato(Banco& banco,
                                  const std::vector<std::string_view>& linhas) {
  if (linhas.empty() || linhas.front().empty() || linhas.front()[0] != 'M')
    return kMensagemCargaAutor;
  Transacao transacao(banco);
  for (const char* tabela : {"TabAutorExtrato", "TabEstabExtrato",
                             "TabDovraExtrato", "TabAcertoExtrato"})
    if (!LimpaTabela(banco, tabela))
      throw ErroBanco("LimpaTabela " + std::string(tabela));
  Carga carga(banco);
  for (std::string_view linha : linhas) {
    std::string falha = carga.Linha(linha, linhas.front());
    if (!falha.empty()) return falha;
  }
  carga.Guarda();
  transacao.Confirma();
  return {};
}

}  // namespace quv
