// The real main window with an open document and its printer writing a PDF file.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "app/mainwindow.h"
#include "host/qt/qthost.h"
#include "state/commonoperations.h"

namespace pageloom {

class PrintingWindow : public ::testing::Test {
protected:
    PrintingWindow() : window(dir.path()) {
        QPrinter& device = window.host().printer().device();
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(pdf());
        device.setPageSize(QPageSize(QPageSize::Letter));
        device.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    }

    QString pdf() const { return QDir(dir.path()).filePath("out.pdf"); }
    ScintillaTextArea& openDocument(const QString& caption, const QString& text) {
        MdiDocumentWindow* w = window.host().windows().create();
        w->setCaption(caption);
        registerWindow(window.state(), caption, SaveStatus::Saved);
        window.render();
        w->textArea().setText(text);
        return w->textArea();
    }
    void trigger(const QString& name) {
        QAction* a = window.findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << qPrintable(name);
        ASSERT_TRUE(a->isEnabled()) << qPrintable(name);
        a->trigger();
    }
    void click(const QString& name) {
        QToolButton* b = window.findChild<QToolButton*>(name);
        ASSERT_NE(b, nullptr) << qPrintable(name);
        b->click();
    }
    // Plays the user at the modal dialog once it is up (its objectName, or any of the
    // class when the name is empty).
    template <typename W = QWidget>
    static void atModal(const QString& form, std::function<void(W*)> act, int tries = 300) {
        QTimer::singleShot(10, [form, act, tries] {
            QWidget* modal = QApplication::activeModalWidget();
            W* typed = qobject_cast<W*>(modal);
            if (typed && (form.isEmpty() || modal->objectName() == form)) return act(typed);
            if (tries > 0) return atModal<W>(form, act, tries - 1);
            ADD_FAILURE() << "no modal " << qPrintable(form);
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();  // no hang
        });
    }

    // The output of a poppler tool on the PDF; nothing when the tool is missing.
    std::optional<QString> poppler(const QString& tool, const QStringList& arguments) const {
        if (QStandardPaths::findExecutable(tool).isEmpty()) return std::nullopt;
        QProcess run;
        run.start(tool, arguments);
        EXPECT_TRUE(run.waitForFinished(30000)) << qPrintable(tool);
        EXPECT_EQ(run.exitCode(), 0) << qPrintable(tool) << run.readAllStandardError().constData();
        return QString::fromUtf8(run.readAllStandardOutput());
    }
    // The PDF's page count; -1 when it cannot be read.
    int pdfPages() const {
        const std::optional<QString> info = poppler("pdfinfo", {pdf()});
        if (!info) return -1;
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                .match(*info);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    QTemporaryDir dir;
    MainWindow window;
};

}  // namespace pageloom
