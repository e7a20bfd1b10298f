/*
 * Command-line tool that builds an extract archive. It parses the options into a Pedido and takes
 * the extract key from the settings. The text comes from a file or from TextoExtratoFicticio, the
 * CRC or the key can be damaged on request, and GravaArquivoExtrato writes the zip. Usage errors
 * exit with 3; a missing key, unreadable text or a failed write exit with 1.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "bench/extrato_ficticio.h"
#include "params/configuracao.h"

// quvgeraextrato: writes an extract archive as the register returns it,
// sealed with the key of the settings file, also in the broken shapes the
// program must refuse.

namespace {

namespace fs = std::filesystem;

int Uso() {
  std::cerr << "Uso: quvgeraextrato [--acerto] [--estabelecimentos N] "
               "[--p-por-estab K] [--texto ARQ.txt] [--crc-errado] "
               "[--chave-errada] [--membro NOME] SAIDA.zip\n";
  return 3;
}

// A whole number of at most nine digits, or -1.
long Numero(const std::string& texto) {
  if (texto.empty() || texto.size() > 9 ||
      texto.find_first_not_of("0123456789") != std::string::npos)
    return -1;
  return std::atol(texto.c_str());
}

// An empty arquivoTexto means generated text, and an empty membro means a name derived from the
// output path.
struct Pedido {
  quv::bench::ParametrosExtrato parametros;
  std::string arquivoTexto;
  bool crcErrado = false;
  bool chaveErrada = false;
  std::string membro;
  std::string saida;
};

bool LeOpcoes(int argc, char** argv, Pedido& pedido) {
  for (int i = 1; i < argc; ++i) {
    std::string opcao = argv[i];
    // An option that needs a value but comes last fails temValor, falls to the final branch and
    // makes the whole command line invalid.
    bool temValor = i + 1 < argc;
    if (opcao == "--acerto") {
      pedido.parametros.acerto = true;
    } else if (opcao == "--crc-errado") {
      pedido.crcErrado = true;
    } else if (opcao == "--chave-errada") {
      pedido.chaveErrada = true;
    } else if (opcao == "--estabelecimentos" && temValor) {
      pedido.parametros.estabelecimentos = Numero(argv[++i]);
      if (pedido.parametros.estabelecimentos < 0) return false;
    } else if (opcao == "--p-por-estab" && temValor) {
      pedido.parametros.acertosPorEstab = Numero(argv[++i]);
      if (pedido.parametros.acertosPorEstab < 0) return false;
    } else if (opcao == "--texto" && temValor) {
      pedido.arquivoTexto = argv[++i];
    } else if (opcao == "--membro" && temValor) {
      pedido.membro = argv[++i];
    } else if (!opcao.starts_with("--") && pedido.saida.empty()) {
      pedido.saida = opcao;
    } else {
      return false;
    }
  }
  return !pedido.saida.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Pedido pedido;
  if (!LeOpcoes(argc, argv, pedido)) return Uso();
  quv::Configuracao configuracao = quv::CarregaConfiguracao();
  if (!configuracao.chaveExtrato) {
    std::cerr << "A chave do extrato (chave_extrato=SENHA,MULTKEY,ADDKEY) "
                 "falta ou é inválida em "
              << quv::ArquivoConfiguracao() << ".\n";
    return 1;
  }
  quv::ChaveExtrato chave = *configuracao.chaveExtrato;
  // Flipping the lowest bit of addKey gives a key that differs from the configured one, so the
  // archive is sealed with a wrong key.
  if (pedido.chaveErrada) chave.addKey ^= 1u;
  std::string texto;
  if (pedido.arquivoTexto.empty()) {
    texto = quv::bench::TextoExtratoFicticio(pedido.parametros);
  } else {
    std::ifstream entrada(pedido.arquivoTexto, std::ios::binary);
    std::stringstream conteudo;
    conteudo << entrada.rdbuf();
    // A file that could not be opened leaves entrada failed, so this check catches it as well as a
    // failed read.
    if (!entrada) {
      std::cerr << "Não foi possível ler " << pedido.arquivoTexto << ".\n";
      return 1;
    }
    texto = conteudo.str();
  }
  if (pedido.crcErrado) texto = quv::bench::ComCRCErrado(texto);
  // For example, an output of "saida/mar09.zip" gives the member "mar09.QuvCr".
  if (pedido.membro.empty())
    pedido.membro = fs::path(pedido.saida).stem().string() + ".QuvCr";
  std::string erro;
  if (!quv::bench::GravaArquivoExtrato(pedido.saida, pedido.membro, texto,
                                       chave, erro)) {
    std::cerr << "Não foi possível gravar " << pedido.saida << ": " << erro
              << "\n";
    return 1;
  }
  return 0;
}
