#include <cstdio>
#include <cstdlib>
#include <cstring>

// quvseparalinhas ARQUIVO: the floor "quvcli analisar" is measured against
// as a whole process. Reads the file in one read and splits it into lines
// with memchr, in plain C; prints the number of lines.

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("Uso: quvseparalinhas ARQUIVO\n", stderr);
    return 3;
  }
  std::FILE* arquivo = std::fopen(argv[1], "rb");
  if (arquivo == nullptr) return 1;
  std::fseek(arquivo, 0, SEEK_END);
  const long tamanho = std::ftell(arquivo);
  std::fseek(arquivo, 0, SEEK_SET);
  char* texto = static_cast<char*>(std::malloc(tamanho > 0 ? tamanho : 1));
  const std::size_t lidos =
      std::fread(texto, 1, static_cast<std::size_t>(tamanho), arquivo);
  std::fclose(arquivo);
  std::size_t linhas = 0;
  const char* fim = texto + lidos;
  for (const char* linha = texto; linha < fim; ++linhas) {
    const void* quebra = std::memchr(linha, '\n', fim - linha);
    linha = quebra ? static_cast<const char*>(quebra) + 1 : fim;
  }
  std::printf("%zu\n", linhas);
  std::free(texto);
  return 0;
}
