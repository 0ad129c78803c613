// The main of the widget tests: a QApplication around GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "filetests.h"

namespace {

// Each test gets fresh per-user data and configuration folders, never the user's: a main
// window left with unsaved documents by one test must not be offered for recovery in the
// next, nor a window place kept by one test be the next's.
class FreshDataFolder : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        m_data = std::make_unique<QTemporaryDir>();
        m_config = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", m_data->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_config->path().toLocal8Bit());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_config->path());
    }
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_config;
};

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir data;
    QTemporaryDir config;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (!pageloom::selectTestsOfFile(argc, argv)) return 1;
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshDataFolder);
    return RUN_ALL_TESTS();
}
