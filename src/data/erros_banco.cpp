/*
 * Turns database failures into Windows-1252 messages for the user: MensagemErroBanco picks one by
 * SQLite result code, and the helpers Em and Nome insert the folder name, or nothing when it is
 * empty. Lines within a message are separated by \r.
 */
#include "data/erros_banco.h"

#include <sqlite3.h>

#include "base/cp1252.h"
#include "base/literal_cp1252.h"
#include "data/QuvDataModule.h"

namespace quv {

namespace {

// " em PASTA", naming the folder when the caller knows it.
std::string Em(const std::string& pasta) {
  return pasta.empty() ? std::string() : " em " + Utf8ParaCp1252(pasta);
}

// "PASTA ", or nothing.
std::string Nome(const std::string& pasta) {
  return pasta.empty() ? std::string() : Utf8ParaCp1252(pasta) + " ";
}

}  // namespace

// The * after kArquivoBanco is shown literally, asking the user to move every file whose name
// starts with it.
std::string MensagemBaseDanificada(const std::string& pasta) {
  return "A base de dados" + Em(pasta) +
         " está danificada.\r"_cp
         "Restaure uma Cópia de Segurança: antes, retire da pasta de dados "_cp
         "os arquivos " +
         kArquivoBanco + "*" +
         " (guarde-os em outro lugar) para que o QUV crie uma base nova."_cp;
}

// Nome puts the folder before "é", so an empty pasta reads "A pasta de dados é somente leitura".
std::string MensagemPastaSomenteLeitura(const std::string& pasta) {
  return "A pasta de dados " + Nome(pasta) +
         "é somente leitura: o QUV não pode gravar nela.\r"_cp
         "Dê permissão de gravação nessa pasta ou use outra pasta de "_cp
         "dados.";
}

std::string MensagemPastaInacessivel(const std::string& pasta) {
  return "A pasta de dados " + Nome(pasta) +
         "não pode ser criada nem aberta.\r"_cp
         "Verifique o nome da pasta e se o QUV pode ler e gravar nela."_cp;
}

std::string MensagemBaseVaziaRecriada(const std::string& pasta) {
  return "O arquivo da base de dados" + Em(pasta) +
         " estava vazio e uma base nova foi criada.\r"
         "Se havia dados nela, restaure uma Cópia de Segurança."_cp;
}

std::string MensagemErroBanco(const ErroBanco& erro, const std::string& pasta) {
  // Masking with 0xFF reduces an extended result code to its primary code, so extended variants
  // such as SQLITE_IOERR_READ (266, giving 10, SQLITE_IOERR) fall into the same case.
  switch (erro.codigo() & 0xFF) {
    // Code 0 marks an error of the program's own, whose text is only converted, never replaced.
    case 0:
      return Utf8ParaCp1252(erro.what());
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return MensagemBaseDanificada(pasta);
    // Read-only files, denied permission and refused authorization all get the read-only folder
    // message.
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return MensagemPastaSomenteLeitura(pasta);
    case SQLITE_CANTOPEN:
      return "A base de dados" + Em(pasta) +
             " não pode ser aberta.\r"_cp
             "Verifique se a pasta existe e se o QUV pode ler e gravar nela."_cp;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "A base de dados" + Em(pasta) +
             " está em uso por outro programa.\r"_cp
             "Aguarde o fim da outra operação e tente de novo."_cp;
    case SQLITE_FULL:
      return "Não há espaço no disco para gravar a base de dados"_cp +
             Em(pasta) + ".\rLibere espaço no disco e tente de novo."_cp;
    case SQLITE_IOERR:
      return "Erro de leitura ou gravação no disco da base de dados"_cp +
             Em(pasta) + ".\rVerifique o disco e tente de novo.";
    case SQLITE_NOMEM:
      return "Não há memória suficiente para a base de dados.\r"_cp
             "Feche outros programas e tente de novo."_cp;
    // Any code not listed gets a generic message that points to a backup.
    default:
      return "Erro inesperado na base de dados" + Em(pasta) +
             ".\rSe o erro se repetir, restaure uma Cópia de Segurança."_cp;
  }
}

}  // namespace quv
