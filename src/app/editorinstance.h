// One running editor per user and display: a later start hands its files to it over the
// session bus and ends.
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

namespace pageloom {

class MainWindow;

// The bus name held by the editor running on this display: the program's name and the
// display, so that one user's editors on two displays do not meet.
QString editorServiceName(const QString& platform, const QString& display);

// What a later start calls on the running editor.
class EditorService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.pageloom.Pageloom")
  public:
    using QObject::QObject;
    // Files arriving before there is a window wait here.
    std::function<void(const QStringList&)> onOpen;
    QStringList waiting;

  public slots:
    // Returns at once: the files open afterwards, so the caller never waits on a question.
    Q_SCRIPTABLE void Open(const QStringList& files);
};

class EditorInstance {
  public:
    // Takes the bus name for this start unless `alone` (--new-instance). Without a
    // session bus every start runs on its own.
    explicit EditorInstance(bool alone);
    ~EditorInstance();
    EditorInstance(const EditorInstance&) = delete;
    EditorInstance& operator=(const EditorInstance&) = delete;

    // Another editor holds the name: it is handed the files and true returned (this start
    // ends). False when this start is to run: it holds the name, runs alone, or the
    // holder did not answer.
    bool handOver(const QStringList& files);
    // Files of later starts open in `window`, which comes to the front.
    void serve(MainWindow& window);

  private:
    EditorService* m_service = nullptr;  // while this start holds the name
    QString m_name;
    bool m_connected = false;
};

}  // namespace pageloom
