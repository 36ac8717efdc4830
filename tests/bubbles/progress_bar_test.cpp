// The base bar: its fill follows value / maximum every frame, and a bar set
// up without its image or maximum says so instead of failing.

#include "bubbles/progress_bar.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/services/log.h"

namespace lf {
namespace {

class ProgressBarTest : public ::testing::Test {
 protected:
  Engine engine;
  log::Capture captured;
  GameObject* object = nullptr;
  ProgressBar* bar = nullptr;
  Image* fill = nullptr;

  void SetUp() override {
    log::setStderr(false);
    object = engine.createObject("Barra");
    fill = object->addComponent<Image>();
    fill->type = ImageType::Filled;
    bar = object->addComponent<ProgressBar>();
    bar->_mascara = fill;
  }
};

TEST_F(ProgressBarTest, FillFollowsValueOverMaximum) {
  struct Case {
    float value, maximum, fill;
  };
  const Case cases[] = {
      {0, 3, 0}, {1.5f, 3, 0.5f}, {3, 3, 1}, {4, 3, 1}, {-1, 3, 0}, {2, 0, 0}, {2, -5, 0},
  };
  for (const Case& c : cases) {
    bar->_valorActual = c.value;
    bar->_valorMaximo = c.maximum;
    engine.frame(0.02f);
    EXPECT_FLOAT_EQ(fill->fillAmount, c.fill) << c.value << " of " << c.maximum;
    EXPECT_FLOAT_EQ(bar->PorcentajeLlenado(), c.fill);
    EXPECT_FALSE(std::isnan(bar->PorcentajeLlenado()));
  }
}

TEST_F(ProgressBarTest, AMissingImageIsReportedAndTheBarStillCounts) {
  GameObject* other = engine.createObject("SinMascara");
  auto* lonely = other->addComponent<ProgressBar>();
  lonely->_valorMaximo = 4;
  lonely->_valorActual = 1;
  engine.frame(0.02f);
  EXPECT_TRUE(captured.contains("_mascara es NULL :: Asignar en el inspector"));
  EXPECT_FLOAT_EQ(lonely->PorcentajeLlenado(), 0.25f);
}

}  // namespace
}  // namespace lf
