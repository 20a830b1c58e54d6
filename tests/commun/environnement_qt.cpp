// Application Qt commune aux tests des fenêtres (plate-forme hors écran), créée avant le
// premier test et détruite après le dernier, avec la police des fenêtres et les
// traductions françaises de Qt comme dans les programmes.

#include "core/ui/police_application.h"
#include "core/ui/traductions_qt.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class EnvironnementQt : public testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char nom[] = "tests";
        static char* argv[] = {nom, nullptr};
        m_application = std::make_unique<QApplication>(argc, argv);
        InstallePoliceApplication();
        InstalleTraductionsQt(*m_application);
    }
    void TearDown() override { m_application.reset(); }

private:
    std::unique_ptr<QApplication> m_application;
};

[[maybe_unused]] testing::Environment* const environnement =
    testing::AddGlobalTestEnvironment(new EnvironnementQt);

} // namespace
