/*
 * Checks that zelor::tr returns the source text when there is no translator, fills %1, %2 in any
 * order, never rescans inserted values for places, and leaves places without a value as they are.
 */
#include "core/Traducao.h"

#include <gtest/gtest.h>

namespace {

TEST(TraducaoTest, ValuesGoIntoTheirPlacesOnce)
{
    EXPECT_EQ(zelor::tr("Informe o Lote!"), "Informe o Lote!") << "no translator: the Portuguese source";
    EXPECT_EQ(zelor::tr("Peso inválido!\nDeve estar entre %1 Kg e %2 Kg", {"10,000", "12,000"}),
              "Peso inválido!\nDeve estar entre 10,000 Kg e 12,000 Kg");
    EXPECT_EQ(zelor::tr("%2 depois de %1", {"a", "b"}), "b depois de a");
    EXPECT_EQ(zelor::tr("%1 e %2", {"%2", "50%"}), "%2 e 50%") << "a value is never read as a place";
    EXPECT_EQ(zelor::tr("%1 e %3", {"a"}), "a e %3") << "a place without a value stays";
}

}  // namespace
