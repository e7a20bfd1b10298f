/*
 * Imports spreadsheet rows into the movement or correction register by driving ModeloMesDet as a
 * user would. Prepara first checks the column mapping and each row's extra cells, establishment
 * and competência. It then drops duplicate keys within the file and groups the surviving row
 * indices by establishment in order of first appearance. Executa then runs each group inside one
 * Transacao: it identifies the establishment once, skips rows whose key the register already
 * holds, and feeds the others field by field in tab order. For movements it recounts the totals of
 * every establishment that gained a row. Every refusal and warning becomes an occurrence tagged
 * with the file line.
 */
#include "registers/importacao_movimentos.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

#include "base/literal_cp1252.h"
#include "base/texto.h"
#include "data/totais_estabelecimento.h"
#include "registers/ModeloMesDet.h"
#include "registers/valores_planilha.h"

namespace quv {

namespace {

using C = CampoMov;

// Files above this size are refused unread: far more than the row bound
// of a spreadsheet of movements takes.
constexpr std::uintmax_t kMaximoBytes = 64u << 20;

// The grouping key of a row. operator< orders by type and then identifier, which lets it key the
// std::set recontar_ and lets Agrupa test equality as "neither is less".
struct Estabelecimento {
  std::string tipo;
  std::string identificador;  // 14 characters
  bool operator<(const Estabelecimento& outro) const {
    return std::tie(tipo, identificador) <
           std::tie(outro.tipo, outro.identificador);
  }
};

// The fields of the key that tells a row already in the register.
std::vector<CampoMov> CamposDaChave(TipoCadastro tipo) {
  // Corrections add rgAtualizacao and medCompetencia to the four fields that make a movement's
  // key.
  if (tipo == TipoCadastro::Acerto)
    return {C::medPISPASEP, C::medTipoMov,    C::medAdmissao,
            C::medDiaDesl,  C::rgAtualizacao, C::medCompetencia};
  return {C::medPISPASEP, C::medTipoMov, C::medAdmissao, C::medDiaDesl};
}

// Builds "mm/aaaa" from an "aaaamm" integer, e.g. 202401 gives "01/2024"; used only in the
// wrong-competência message.
std::string MesAno(int competencia) {
  return NumeroComZeros(competencia % 100, 2) + "/" +
         std::to_string(competencia / 100);
}

class Importacao {
 public:
  // The model leaves the stored totals to this class, which recounts them at the end, and answers
  // the PIS/PASEP confirmation from the request's choices. colunas_ maps each mapped column to its
  // header position; if a mapping appears twice, the first position is kept, because operator[]
  // overwrites with the later index.
  Importacao(Banco& banco, const Referencias& referencias,
             const MesDoCadastro& mes, const PedidoImportacao& pedido)
      : banco_(banco),
        pedido_(pedido),
        tabela_(*pedido.tabela),
        competencia_(static_cast<int>(NumeroOuMenosUm(mes.Competencia))),
        respostas_(pedido.escolhas),
        modelo_(pedido.tipo, banco, referencias, mes, respostas_) {
    modelo_.DefineTotais(TotaisNaGravacao::PeloChamador);
    modelo_.DefineConsultaPIS(
        [this](const auto&) { return respostas_.ConfirmaNovoRegistro(); });
    for (std::size_t i = 0; i < pedido.colunas.size(); ++i)
      colunas_[pedido.colunas[i]] = i;
  }

  ResultadoImportacao Executa(GravacaoImportacao gravacao) {
    // A column error returns before any transaction, with nothing counted.
    if (!Prepara()) return std::move(resultado_);
    try {
      Transacao transacao(banco_);
      for (const auto& [estab, linhas] : grupos_) ImportaGrupo(estab, linhas);
      if (pedido_.tipo == TipoCadastro::Movimento)
        for (const auto& estab : recontar_)
          RecontaTotaisEstab(banco_, competencia_, estab.tipo,
                             estab.identificador);
      // In SomenteSeTodasCorretas mode, a single refusal blocks the commit, whether it came from
      // Prepara or from the register. A Simula run, or one that imported nothing, never calls
      // Confirma.
      bool permitido = resultado_.recusadas == 0 ||
                       pedido_.modo == ModoImportacao::LinhasCorretas;
      if (gravacao == GravacaoImportacao::Grava && permitido &&
          resultado_.importadas > 0) {
        transacao.Confirma();
        resultado_.gravado = true;
      }
    } catch (const ErroBanco&) {
      // A database error throws away the counts and occurrences of the run, so gravado stays false
      // and only the message remains.
      resultado_ = {};
      resultado_.erro = kErroBancoMesDet;
    }
    // Occurrences are appended group by group, so here they are put back in file-line order;
    // stable_sort keeps the order of several occurrences of one line.
    std::stable_sort(
        resultado_.ocorrencias.begin(), resultado_.ocorrencias.end(),
        [](const auto& a, const auto& b) { return a.linha < b.linha; });
    return std::move(resultado_);
  }

 private:
  // --- Before the register: columns, establishment, competência, keys.

  bool Prepara() {
    // ConfereColunas is told whether a default establishment was chosen, so the establishment
    // column may be left unmapped only when one was.
    resultado_.erro =
        ConfereColunas(pedido_.tipo, pedido_.colunas,
                       !pedido_.identificadorEstabelecimento.empty());
    if (!resultado_.erro.empty()) return false;
    std::map<std::string, std::size_t> chaves;
    for (std::size_t i = 0; i < tabela_.linhas.size(); ++i) {
      const LinhaCSV& linha = tabela_.linhas[i];
      Estabelecimento estab;
      if (!ConfereLinha(linha, estab)) continue;
      // The key starts with the establishment, so the same employee key under two establishments
      // is not a repetition.
      std::string chave = estab.tipo + estab.identificador + Chave(linha);
      auto [repetida, nova] = chaves.emplace(chave, linha.numero);
      if (!nova) {
        Recusa(linha, "", "", 0,
               "Linha repetida no arquivo: igual à linha "_cp +
                   std::to_string(repetida->second) + ".");
        continue;
      }
      chavesDaLinha_[i] = std::move(chave);
      Agrupa(estab, i);
    }
    return true;
  }

  // The linear search keeps groups in the order their establishments first appear in the file,
  // which a map would not. The search costs one pass over the groups per row.
  void Agrupa(const Estabelecimento& estab, std::size_t indice) {
    for (auto& [grupo, linhas] : grupos_)
      if (!(grupo < estab) && !(estab < grupo)) {
        linhas.push_back(indice);
        return;
      }
    grupos_.push_back({estab, {indice}});
  }

  // The cell of a column, "" when the row is short or has no such column.
  const std::string& Celula(const LinhaCSV& linha,
                            const ColunaMapeada& coluna) const {
    // A function-local static lets a blank cell be returned by reference like a real one.
    static const std::string kVazia;
    auto it = colunas_.find(coluna);
    if (it == colunas_.end() || it->second >= linha.celulas.size())
      return kVazia;
    return linha.celulas[it->second];
  }

  std::string Titulo(const ColunaMapeada& coluna) const {
    auto it = colunas_.find(coluna);
    return it == colunas_.end() ? std::string() : tabela_.cabecalho[it->second];
  }

  bool ConfereLinha(const LinhaCSV& linha, Estabelecimento& estab) {
    // Cells past the header are tolerated only when blank, so trailing separators do not refuse a
    // row.
    for (std::size_t i = tabela_.cabecalho.size(); i < linha.celulas.size();
         ++i)
      if (!Vazio(linha.celulas[i]))
        return Recusa(linha, "", linha.celulas[i], 0,
                      "A linha tem mais colunas que o cabeçalho."_cp);
    return ConfereEstabelecimento(linha, estab) && ConfereCompetencia(linha);
  }

  bool ConfereEstabelecimento(const LinhaCSV& linha, Estabelecimento& estab) {
    const ColunaMapeada coluna{DestinoColuna::Estabelecimento};
    const std::string& celula = Celula(linha, coluna);
    // A blank cell falls back to the request's establishment, padded to 14 with zeros; e.g. the
    // twelve CEI digits 123456789012 become 00123456789012.
    if (Vazio(celula)) {
      if (pedido_.identificadorEstabelecimento.empty())
        return Recusa(linha, Titulo(coluna), celula, 0,
                      "Estabelecimento em branco.");
      estab = {pedido_.tipoEstabelecimento,
               PreencheEsquerda(pedido_.identificadorEstabelecimento, '0', 14)};
      return true;
    }
    if (!EstabelecimentoDaCelula(celula, estab.tipo, estab.identificador))
      return Recusa(linha, Titulo(coluna), celula, 0,
                    "Estabelecimento inválido: informe o CNPJ (14 dígitos), "_cp
                    "o CEI (12 dígitos) ou TIPO:NÚMERO."_cp);
    estab.identificador = PreencheEsquerda(estab.identificador, '0', 14);
    return true;
  }

  bool ConfereCompetencia(const LinhaCSV& linha) {
    const ColunaMapeada coluna{DestinoColuna::Competencia};
    const std::string& celula = Celula(linha, coluna);
    // A blank competência is taken as the month in force; only a filled cell must match it.
    if (Vazio(celula)) return true;
    auto competencia = CompetenciaDaCelula(celula);
    if (!competencia)
      return Recusa(linha, Titulo(coluna), celula, 0,
                    "Competência inválida: informe mm/aaaa."_cp);
    if (*competencia != competencia_)
      return Recusa(linha, Titulo(coluna), celula, 0,
                    "Linha de outra competência; a competência em vigor é "_cp +
                        MesAno(competencia_) + ".");
    return true;
  }

  // The row's key fields as the register would hold them.
  std::string Chave(const LinhaCSV& linha) const {
    std::string chave;
    for (C campo : CamposDaChave(pedido_.tipo)) {
      auto texto =
          TextoDaCelula(campo, Celula(linha, {DestinoColuna::Campo, campo}));
      std::string normalizado;
      if (texto) NormalizaCampo(campo, *texto, normalizado);
      chave += "|" + Apara(normalizado);
    }
    return chave;
  }

  std::string Chave(const LinhaMovimento& movimento) const {
    std::string chave;
    for (C campo : CamposDaChave(pedido_.tipo))
      chave += "|" + Apara(movimento[campo]);
    return chave;
  }

  // --- Through the register.

  void ImportaGrupo(const Estabelecimento& estab,
                    const std::vector<std::size_t>& linhas) {
    // When the establishment is refused, every row of the group is refused with that same reason
    // and nothing of the group is tried.
    if (!Identifica(estab, linhas)) return;
    std::set<std::string> cadastradas;
    // The stored keys are read before anything is included, so they hold only rows already in the
    // register. Repeats within the file were already refused by Prepara.
    for (const auto& movimento : modelo_.Mestre().Lista())
      cadastradas.insert(estab.tipo + estab.identificador + Chave(movimento));
    modelo_.Incluir();
    for (std::size_t indice : linhas) {
      // A row already registered is counted but not passed to the model, so DescartaLinha runs
      // only after rows that were tried.
      if (cadastradas.count(chavesDaLinha_[indice])) {
        ++resultado_.jaCadastradas;
        continue;
      }
      if (ImportaLinha(tabela_.linhas[indice])) {
        ++resultado_.importadas;
        // Only establishments that gained at least one row are recounted at the end.
        recontar_.insert(estab);
      }
      modelo_.DescartaLinha();
    }
  }

  bool Identifica(const Estabelecimento& estab,
                  const std::vector<std::size_t>& linhas) {
    // Answers, errors and warnings are gathered afresh per step, so a message from an earlier row
    // cannot be reported against this one.
    respostas_.ComecaLinha();
    modelo_.EscolheTipo(estab.tipo);
    // The identifier field takes a CEI's twelve digits without the zeros.
    modelo_.DefineIdentificador(estab.tipo == "2"
                                    ? estab.identificador.substr(2)
                                    : estab.identificador);
    Aceite aceite = modelo_.Identifica();
    if (aceite) return true;
    const ColunaMapeada coluna{DestinoColuna::Estabelecimento};
    for (std::size_t indice : linhas) {
      const LinhaCSV& linha = tabela_.linhas[indice];
      std::string mensagem = aceite.Recusado().texto;
      // A refusal with no text, as Identifica gives after a database failure, takes the error the
      // responses recorded.
      if (mensagem.empty()) mensagem = respostas_.Erro();
      Recusa(linha, Titulo(coluna), Celula(linha, coluna),
             aceite.Recusado().mensagem, mensagem);
    }
    return false;
  }

  // Walks the fields in the form's tab order. Disabled fields are skipped. Each field is entered,
  // set from its column when one is mapped, and then left toward the next field's name, or toward
  // mesdet::kBtnGravar after the last field, so checks that depend on where focus goes run as in
  // the window. Fields with no column keep whatever the model put in them.
  bool ImportaLinha(const LinhaCSV& linha) {
    respostas_.ComecaLinha();
    const auto& ordem = OrdemCampos(pedido_.tipo);
    for (std::size_t i = 0; i < ordem.size(); ++i) {
      const C campo = ordem[i];
      if (!modelo_.CampoHabilitado(campo)) continue;
      modelo_.Entra(campo);
      const ColunaMapeada coluna{DestinoColuna::Campo, campo};
      if (colunas_.count(coluna)) {
        auto texto = TextoDaCelula(campo, Celula(linha, coluna));
        if (!texto || !modelo_.Define(campo, *texto))
          return Recusa(linha, Titulo(coluna), Celula(linha, coluna), 0,
                        "Valor não aceito pelo campo (caracteres ou "_cp
                        "tamanho)."_cp);
      }
      std::string destino =
          i + 1 < ordem.size() ? NomeCampo(ordem[i + 1]) : mesdet::kBtnGravar;
      if (Aceite aceite = modelo_.Sai(campo, destino); !aceite)
        return Recusado(linha, aceite.Recusado());
    }
    // When saving is not enabled, the refusal lists the blank required fields rather than a single
    // reason.
    if (!modelo_.GravarHabilitado()) return FaltamCampos(linha);
    if (Aceite aceite = modelo_.Grava(); !aceite)
      return Recusado(linha, aceite.Recusado());
    // Warnings raised while this row was entered become occurrences with aviso set; they do not
    // count as refusals.
    for (const auto& aviso : respostas_.Avisos())
      resultado_.ocorrencias.push_back({linha.numero, "", "", 0, aviso, true});
    return true;
  }

  bool FaltamCampos(const LinhaCSV& linha) {
    std::string faltam;
    for (C campo : OrdemCampos(pedido_.tipo)) {
      // CPF and CEP never count as missing, nor disabled fields, nor the deficiency type unless
      // rgDeficiencia is "1".
      bool opcional = campo == C::medCPF || campo == C::medCEP ||
                      (campo == C::medTipoDeficiencia &&
                       modelo_.Texto(C::rgDeficiencia) != "1") ||
                      !modelo_.CampoHabilitado(campo);
      if (opcional || !Vazio(modelo_.Texto(campo))) continue;
      faltam += (faltam.empty() ? "" : ", ") +
                TituloDaColuna(pedido_.tipo, {DestinoColuna::Campo, campo});
    }
    return Recusa(linha, "", "", 0,
                  "Campos obrigatórios em branco: "_cp + faltam + ".");
  }

  // The message falls back from the refusal's own text, to the responses' negative answer, to
  // their error, and finally to a generic text.
  bool Recusado(const LinhaCSV& linha, const quv::Recusa& recusa) {
    std::string mensagem = recusa.texto;
    if (mensagem.empty()) mensagem = respostas_.Negativa();
    if (mensagem.empty()) mensagem = respostas_.Erro();
    if (mensagem.empty()) mensagem = "Valor recusado pelo campo.";
    CampoMov campo;
    std::string titulo, valor;
    if (CampoDoNome(recusa.campo, campo)) {
      const ColunaMapeada coluna{DestinoColuna::Campo, campo};
      // The title is the file's header when the field was mapped, else the standard column title.
      // The value is then "", because Celula finds no column.
      titulo = colunas_.count(coluna) ? Titulo(coluna)
                                      : TituloDaColuna(pedido_.tipo, coluna);
      valor = Celula(linha, coluna);
    }
    return Recusa(linha, titulo, valor, recusa.mensagem, mensagem);
  }

  // Always returns false, so checks can return its result directly.
  bool Recusa(const LinhaCSV& linha, std::string coluna, std::string valor,
              int regra, std::string mensagem) {
    ++resultado_.recusadas;
    resultado_.ocorrencias.push_back({linha.numero, std::move(coluna),
                                      std::move(valor), regra,
                                      std::move(mensagem), false});
    return false;
  }

  Banco& banco_;
  const PedidoImportacao& pedido_;
  const TabelaCSV& tabela_;
  const int competencia_;
  RespostasImportacao respostas_;
  ModeloMesDet modelo_;
  std::map<ColunaMapeada, std::size_t> colunas_;
  // Holds entries only for rows that passed Prepara; every index in grupos_ has one.
  std::map<std::size_t, std::string> chavesDaLinha_;
  std::vector<std::pair<Estabelecimento, std::vector<std::size_t>>> grupos_;
  std::set<Estabelecimento> recontar_;
  ResultadoImportacao resultado_;
};

}  // namespace

ResultadoImportacao ImportaMovimentos(Banco& banco,
                                      const Referencias& referencias,
                                      const MesDoCadastro& mes,
                                      const PedidoImportacao& pedido,
                                      GravacaoImportacao gravacao) {
  Importacao importacao(banco, referencias, mes, pedido);
  return importacao.Executa(gravacao);
}

std::string LeArquivoImportacao(const std::string& caminho, TabelaCSV& tabela) {
  std::error_code erro;
  // The size is checked before reading, so an oversized file is refused without loading it.
  auto tamanho = std::filesystem::file_size(caminho, erro);
  if (erro) return "O arquivo não pôde ser lido: "_cp + caminho;
  if (tamanho > kMaximoBytes)
    return "O arquivo é grande demais para uma importação (mais de 64 MB)."_cp;
  std::ifstream arquivo(caminho, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(arquivo)),
                    std::istreambuf_iterator<char>());
  // Reading to the end sets eof along with failbit; a failure without eof is a real read error.
  if (!arquivo && !arquivo.eof())
    return "O arquivo não pôde ser lido: "_cp + caminho;
  return LeTabelaCSV(bytes, kMaximoLinhasImportacao, tabela);
}

}  // namespace quv
