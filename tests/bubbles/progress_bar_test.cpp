// The base bar: its fill follows value / maximum every frame, and a bar set
// up without its image is reported once and stays inert.

#include "bubbles/progress_bar.h"

#include <algorithm>
#include <cmath>
#include <string>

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

TEST_F(ProgressBarTest, AMissingImageIsReportedOnceAndTheBarStaysInert) {
  GameObject* other = engine.createObject("SinMascara");
  auto* lonely = other->addComponent<ProgressBar>();
  lonely->_valorMaximo = 4;
  lonely->_valorActual = 1;
  engine.frame(0.02f);
  engine.frame(0.02f);
  const std::string report =
      "ProgressBar on \"/SinMascara\": the required reference \"_mascara\" is not set; the behaviour stays inert";
  EXPECT_EQ(std::count_if(captured.lines().begin(), captured.lines().end(),
                          [&](const std::string& line) { return line.find(report) != std::string::npos; }),
            1);
  EXPECT_TRUE(lonely->inert());
  EXPECT_FLOAT_EQ(lonely->PorcentajeLlenado(), 0.0f);
  // The bar that has its image is not held back by the other one.
  bar->_valorMaximo = 4;
  bar->_valorActual = 1;
  engine.frame(0.02f);
  EXPECT_FLOAT_EQ(bar->PorcentajeLlenado(), 0.25f);
}

}  // namespace
}  // namespace lf
