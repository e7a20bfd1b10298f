#include "rules/criticas_email.h"

#include <gtest/gtest.h>

#include "base/literal_cp1252.h"

namespace quv {
namespace {

TEST(CriticaEmail, EnderecosAceitos) {
  for (const char* email :
       {"", "   ", "joao@empresa.com.br", "joao.silva@empresa.com",
        "joao_silva-x@em-presa.org", "JOAO@EMPRESA.COM", "  joao@x.com  ",
        "a1@b2.co"})
    EXPECT_EQ(CriticaEmail(email), 0) << email;
}

TEST(CriticaEmail, EnderecosRecusados) {
  for (const char* email : {
           "joao@@empresa.com",   // two signs @ in a row
           "joao@empresa..com",   // two points in a row
           "joao.@empresa.com",   // point and @ in a row
           "jo._ao@empresa.com",  // point and underscore in a row
           "jo--ao@empresa.com",  // two hyphens
           ".joao@empresa.com",   // starts with a sign
           "_joao@empresa.com",
           "@empresa.com",
           "joao@x@empresa.com",      // a second @
           "joao#x@empresa.com",      // a character outside the set
           "joão@empresa.com"_cp,     // an accented letter
           "joao@empresa",            // no point after the domain part
           "joao@.empresa.com",       // @ and point in a row
           "joao.empresa.com",        // no @
           "joao@empresa.comercial",  // final part longer than three letters
           "joao@empresa.c",
           "joao@empresa.c0m",
       })
    EXPECT_EQ(CriticaEmail(email), 194) << email;
}

TEST(CriticaEmail, TamanhoLimitado) {
  std::string cinquenta = std::string(38, 'a') + "@empresa.com";
  ASSERT_EQ(cinquenta.size(), 50u);
  EXPECT_EQ(CriticaEmail(cinquenta), 0);
  EXPECT_EQ(CriticaEmail("a" + cinquenta), 194);
  EXPECT_EQ(CriticaEmail(std::string(100000, 'a') + "@empresa.com"), 194);
}

}  // namespace
}  // namespace quv
