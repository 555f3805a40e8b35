// The Qt application object for the tests of the Qt layer, made once before the first test.
#include <QApplication>

#include <gtest/gtest.h>

#include "platform/qt/fonts.h"
#include "platform/qt/interface_style.h"

namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "platform_qt_tests";
    static char* argv[] = {name, nullptr};
    // Headless unless the caller asks for a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    plat::qt::InstallFontMapping();  // before the application, as the program does
    app_ = new QApplication(argc, argv);
    plat::qt::InstallInterfaceStyle();
  }
  void TearDown() override {
    delete app_;
    app_ = nullptr;
  }

 private:
  QApplication* app_ = nullptr;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
