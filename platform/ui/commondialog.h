#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <cstdint>

class QWidget;

namespace kit {

// The open, save and colour dialogs. One object per owning window; its members keep their
// values from one use to the next.
class CommonDialog : public QObject
{
    Q_OBJECT
public:
    // What a show ended with. With CancelError on, a cancel is Cancelled; with it off, a
    // cancel is Closed and FileName keeps its old value. Callers must look at the result.
    enum class Result { Ok, Closed, Cancelled };

    explicit CommonDialog(QWidget *owner = nullptr);

    QString Filter;       // "description|pattern|description|pattern" or a bare pattern list
    QString FileName;     // set before a show; the full path after OK
    QString FileTitle;    // the bare name of the chosen file (read)
    QString DialogTitle;  // the dialog's caption
    int32_t Flags = 0;
    int MaxFileSize = 260; // room for the returned name (kept for callers; not a limit here)
    bool CancelError = false;
    // The open dialog also takes a typed name of a file that does not exist, and leaves the
    // test to the caller (which then gives its own message).
    bool AcceptMissingFile = false;
    uint32_t Color = 0;   // 0x00BBGGRR, chosen colour after ShowColor

    [[nodiscard]] Result ShowOpen();
    [[nodiscard]] Result ShowSave();
    [[nodiscard]] Result ShowColor();

    // The dialog's type list for a Filter text (exposed for tests).
    static QStringList nameFilters(const QString &filter);

private:
    [[nodiscard]] Result showFile(bool save);
    QWidget *m_owner;
    QString m_lastFolder;   // where the last OK left the file dialog
};

} // namespace kit
