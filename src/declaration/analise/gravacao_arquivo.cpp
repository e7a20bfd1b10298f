#include "declaration/analise/gravacao_arquivo.h"

#include <algorithm>
#include <filesystem>

#include "base/arquivos.h"
#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "base/provisorios.h"
#include "base/relogio.h"
#include "base/texto.h"
#include "declaration/analise/confirma_contato.h"
#include "declaration/analise/recibo_geracao.h"
#include "declaration/layout/layout.h"
#include "declaration/layout/layout_campos.h"
#include "params/gravacao_usuario.h"
#include "rules/crc16.h"
#include "rules/criticas_comum.h"

namespace quv {

namespace {

namespace fs = std::filesystem;

const char kTituloContato[] = "Confirma Contato";
const char* const kMensagemContato =
    "Para a impressão do RECIBO DE GERAÇÃO, é necessário "_cp
    "confirmar/informar os dados do Responsável para contato."_cp;
const char* const kPerguntaGrava =
    "O arquivo foi analisado, está correto\re necessita ser gravado.\r"_cp
    "Grava Arquivo? ";
const char* const kTituloDestino =
    "Selecione o Diretório destino do arquivo "_cp;
const char* const kPerguntaRecibo =
    "Imprime o RECIBO DE GERAÇÃO DO DOVRA?\rCaso sua declaração "_cp
    "seja encaminhada via internet\rnão é necessário a impressão."_cp;

// The person responsible for the file: name, e-mail (with "@") and CPF.
struct Responsavel {
  std::string contato;
  std::string email;
  std::string cpf;
};

// The value trimmed, then filled on one side to n characters.
std::string Esquerda(const std::string& valor, char caractere, std::size_t n) {
  return PreencheEsquerda(Apara(valor), caractere, n);
}
std::string Direita(const std::string& valor, char caractere, std::size_t n) {
  return PreencheDireita(Apara(valor), caractere, n);
}

bool LayoutAtual(const EstadoAnalise& estado) {
  return estado.tamanho == kTamanhoAtual;
}

// The file's own record Z is its last line.
bool TemRegistroZ(const EstadoAnalise& estado) {
  return !estado.linhas.empty() && estado.linhas.back().starts_with('Z');
}

// "A" + today's date for an ACERTO file, "DVRA" + the competência in force
// for a DOVRA file.
std::string NomeDoArquivo(const EstadoAnalise& estado) {
  if (estado.tipo == TipoArquivoDeclaracao::Acerto) {
    Data hoje = Hoje();
    return NomeArquivoAcerto(hoje.dia, hoje.mes, hoje.ano);
  }
  const std::string& mesAno = estado.contexto.competenciaMesAno;
  return NomeArquivoDovra(Trecho(mesAno, 2, 4) + Trecho(mesAno, 0, 2));
}

// The contact of the declarant, or of record Z when the file has one and
// the user keeps it; false when the user cancels the choice.
bool EscolheResponsavel(const EstadoAnalise& estado, Responsavel& escolhido) {
  const Declarante& declarante = estado.declarante;
  const bool atual = LayoutAtual(estado);
  Responsavel aplicativo{Apara(declarante.contato), Apara(declarante.email),
                         atual ? Apara(declarante.cpfResponsavel) : ""};
  if (!TemRegistroZ(estado)) {
    escolhido = aplicativo;
    return true;
  }
  RegistroZ z = LeRegistroZ(estado.linhas.back(), estado.tamanho);
  std::string email = Apara(z.email);
  SubstituiPrimeira(email, "$", "@");
  Responsavel arquivo{Apara(z.contato), email, atual ? Apara(z.cpf) : ""};
  if (Maiusculas(aplicativo.contato + aplicativo.email + aplicativo.cpf) ==
      Maiusculas(arquivo.contato + arquivo.email + arquivo.cpf)) {
    escolhido = arquivo;
    return true;
  }
  switch (estado.contexto.interacao.DadosContato(
      estado.tamanho, declarante, std::string(estado.linhas.back().Texto()))) {
    case EscolhaDados::Aplicativo:
      escolhido = aplicativo;
      return true;
    case EscolhaDados::Arquivo:
      escolhido = arquivo;
      return true;
    case EscolhaDados::Cancela:
      break;
  }
  return false;
}

// The contact block with record A's CEP, UF and telephone, as the user
// confirms it; false when not confirmed. The confirmed contact becomes the
// analysis' contact.
bool ConfirmaResponsavel(EstadoAnalise& estado, const Responsavel& responsavel,
                         BlocoContato& bloco) {
  RegistroA a = LeRegistroA(estado.linhas.front(), estado.tamanho);
  bloco = {responsavel.contato, Apara(a.cep),      Apara(a.uf),
           Apara(a.ddd),        Apara(a.telefone), Apara(a.ramal),
           responsavel.email,   responsavel.cpf};
  PreparaBlocoContato(estado.tamanho, bloco);
  if (!estado.contexto.interacao.ConfirmaContato(estado.tamanho, kTituloContato,
                                                 kMensagemContato, bloco))
    return false;
  if (!LayoutAtual(estado)) bloco.cpf.clear();
  estado.contato = Apara(bloco.contato);
  estado.email = Apara(bloco.email);
  estado.cpfResponsavel = Apara(bloco.cpf);
  return true;
}

// Record A with the confirmed CEP, UF, DDD, telephone and extension, each
// trimmed and filled to its field's width.
void CompletaRegistroA(LinhaArquivo linha, const BlocoContato& bloco,
                       std::size_t tamanho) {
  namespace a = registro_a;
  const Faixa cep = FaixaDe(a::kCep, tamanho);
  const Faixa uf = FaixaDe(a::kUf, tamanho);
  const Faixa ddd = FaixaDe(a::kDdd, tamanho);
  const Faixa telefone = FaixaDe(a::kTelefone, tamanho);
  const Faixa ramal = FaixaDe(a::kRamal, tamanho);
  Escreve(linha, cep, Direita(bloco.cep, '0', cep.largura));
  Escreve(linha, uf, Direita(bloco.uf, ' ', uf.largura));
  Escreve(linha, ddd, Esquerda(bloco.ddd, '0', ddd.largura));
  Escreve(linha, telefone, Esquerda(bloco.telefone, ' ', telefone.largura));
  Escreve(linha, ramal, Esquerda(bloco.ramal, ' ', ramal.largura));
}

// Record Z of the confirmed contact, with the origin flag and the version;
// its check value is still blank.
std::string NovoRegistroZ(const EstadoAnalise& estado,
                          const BlocoContato& bloco) {
  std::string email = Maiusculas(Apara(bloco.email));
  SubstituiPrimeira(email, "@", "$");
  RegistroZ z;
  z.contato = Apara(bloco.contato);
  z.email = email;
  z.cpf = Esquerda(bloco.cpf, '0', registro_z::kCpf.atual.largura);
  z.origem = estado.origemLida == "2" || estado.origemGerador ? "2" : "1";
  z.versao = Direita(estado.declarante.versao, '0',
                     FaixaDe(registro_z::kVersao, estado.tamanho).largura);
  return MontaRegistroZ(z, estado.tamanho);
}

// The check value of the lines as they are saved, from record A, the
// control code taken of the lines between while they were analysed, and
// record Z; the lines are read again only when their count differs.
std::uint16_t ControleDoArquivo(const EstadoAnalise& estado) {
  const LinhasArquivo& linhas = estado.linhas;
  const ControleDoMeio& meio = estado.controleDoMeio;
  if (linhas.size() < 2 || meio.linhas != linhas.size() - 2)
    return CodigoControle(linhas, estado.tamanho);
  const LinhaArquivo a = linhas.front();
  const LinhaArquivo z = linhas.back();
  const std::size_t antesDoControle =
      FaixaDe(registro_z::kControle, estado.tamanho).posicao - 1;
  const std::uint16_t crc =
      CombinaCRC16(AtualizaCRC16(a.data(), a.size(), 0), meio.crc, meio.bytes);
  return AtualizaCRC16(z.data(), std::min(z.size(), antesDoControle), crc);
}

}  // namespace

std::uint16_t CodigoControle(const LinhasArquivo& linhas, std::size_t tamanho) {
  // The last line counts up to its check value.
  const std::size_t antesDoControle =
      FaixaDe(registro_z::kControle, tamanho).posicao - 1;
  std::uint16_t crc = 0;
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    std::size_t n = linhas[i].size();
    if (i + 1 == linhas.size()) n = std::min(n, antesDoControle);
    crc = AtualizaCRC16(linhas[i].data(), n, crc);
  }
  return crc;
}

bool GravaLinhas(const std::string& caminho, const LinhasArquivo& linhas,
                 const std::string& pastaDados) {
  try {
    PastaProvisoria registro(pastaDados);
    ArquivoProvisorio arquivo(caminho, registro);
    for (LinhaArquivo linha : linhas)
      if (!arquivo.Escreve(linha) || !arquivo.Escreve("\r\n")) return false;
    return arquivo.Confirma();
  } catch (const fs::filesystem_error&) {
    return false;
  }
}

SituacaoAnalise GravaArquivoAnalisado(EstadoAnalise& estado,
                                      ResultadoAnalise& resultado) {
  InteracaoAnalise& interacao = estado.contexto.interacao;
  const std::string nome = NomeDoArquivo(estado);
  Responsavel responsavel;
  BlocoContato bloco;
  if (!EscolheResponsavel(estado, responsavel) ||
      !ConfirmaResponsavel(estado, responsavel, bloco))
    return SituacaoAnalise::Interrompido;

  CompletaRegistroA(estado.linhas.front(), bloco, estado.tamanho);
  std::string z = NovoRegistroZ(estado, bloco);
  if (TemRegistroZ(estado))
    estado.linhas.Troca(estado.linhas.size() - 1, z);
  else
    estado.linhas.push_back(z);
  const std::uint16_t controle = ControleDoArquivo(estado);
  const Faixa campoControle = FaixaDe(registro_z::kControle, estado.tamanho);
  Escreve(estado.linhas.back(), campoControle,
          Esquerda(std::to_string(controle), ' ', campoControle.largura));
  resultado.codigoControle = controle;

  if (!interacao.Pergunta(kPerguntaGrava)) return SituacaoAnalise::Correto;
  std::string pasta;
  if (!SelecionaDestino(kTituloDestino + nome, "", nome, pasta, interacao))
    return SituacaoAnalise::Interrompido;
  const std::string caminho = (fs::path(pasta) / nome).string();
  if (std::string recusa = RecusaDestino(caminho); !recusa.empty()) {
    resultado.mensagem = recusa;
    interacao.Mensagem(TipoMensagem::Erro, resultado.mensagem);
    return SituacaoAnalise::Interrompido;
  }
  if (!GravaLinhas(caminho, estado.linhas, estado.contexto.dados.pasta())) {
    resultado.mensagem = "Erro ao gravar o arquivo " + Utf8ParaCp1252(caminho) +
                         ".\rO arquivo não foi gravado."_cp;
    interacao.Mensagem(TipoMensagem::Erro, resultado.mensagem);
    return SituacaoAnalise::Interrompido;
  }
  resultado.gravado = caminho;
  resultado.recibo = MontaRecibo(estado, controle);
  resultado.reciboPedido = interacao.Pergunta(kPerguntaRecibo);
  return SituacaoAnalise::Correto;
}

}  // namespace quv
