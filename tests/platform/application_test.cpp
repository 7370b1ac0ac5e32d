#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/application.h"
#include "platform/display.h"
#include "platform/paint_box.h"
#include "platform/shell.h"
#include "test_support.h"

namespace {

using namespace platform;

TEST(Application, ProcessMessagesRunsAPostedEvent) {
  bool ran = false;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&] { ran = true; }, Qt::QueuedConnection);
  EXPECT_FALSE(ran);
  Application->ProcessMessages();
  EXPECT_TRUE(ran);
}

class ProbeForm;
ProbeForm* Probe = nullptr;
bool OnCreateSawTheReference = false;

class ProbeForm : public TForm {
 public:
  ProbeForm() {
    box = new TPaintBox(this);
    OnCreate = [this] { OnCreateSawTheReference = Probe == this && box != nullptr; };
  }
  TPaintBox* box = nullptr;
};

TEST(Application, RunShowsTheMainFormUntilItClosesThenFreesIt) {
  Application->CreateForm(Probe);
  EXPECT_TRUE(OnCreateSawTheReference);
  EXPECT_EQ(Application->MainForm(), Probe);
  bool shownDuringRun = false;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [&] {
        shownDuringRun = Probe->Widget()->isVisible();
        Probe->Close();
      },
      Qt::QueuedConnection);
  Application->Run();
  EXPECT_TRUE(shownDuringRun);
  EXPECT_EQ(Probe, nullptr);
  EXPECT_EQ(Application->MainForm(), nullptr);
  EXPECT_FALSE(Application->Terminated());
  platform_test::StartApplication();  // for the tests that follow
}

TEST(Shell, OpenGoesThroughAReplaceableHandler) {
  std::string opened;
  SetShellOpenHandler([&](const std::string& url) {
    opened = url;
    return false;
  });
  EXPECT_FALSE(ShellOpen("https://example.org/terlino"));
  EXPECT_EQ(opened, "https://example.org/terlino");
  SetShellOpenHandler(nullptr);
}

// Sets the variables for the scope of one case and restores them after.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Display, AvailableOnlyWhenAPlatformOrAReachableServerIsNamed) {
  std::string absentLocal = ":";
  absentLocal += std::to_string(4000 + rand() % 1000);
  ASSERT_FALSE(std::filesystem::exists("/tmp/.X11-unix/X" + absentLocal.substr(1)));
  const struct {
    const char* name;
    std::optional<std::string> platform, wayland, display;
    bool want;
  } cases[] = {
      {"nothing set", {}, {}, {}, false},
      {"offscreen platform", "offscreen", {}, {}, true},
      {"local X server without its socket", {}, {}, absentLocal, false},
      {"remote X server", {}, {}, "elsewhere.example:0", true},
      {"malformed DISPLAY", {}, {}, "nonsense", false},
      {"Wayland socket missing", {}, "no-such-wayland-socket-7", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedEnvironment platform("QT_QPA_PLATFORM", c.platform);
    ScopedEnvironment wayland("WAYLAND_DISPLAY", c.wayland);
    ScopedEnvironment display("DISPLAY", c.display);
    EXPECT_EQ(DisplayAvailable(), c.want);
  }
}

}  // namespace
