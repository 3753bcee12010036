#pragma once

#include <QDialog>
#include <QRect>

#include <memory>

namespace quillon {

class CanvasView;
class PictureBox;

// A secondary window of the tile paint program: fixed size in twips, no minimize or
// maximize box, owned by the main window. Its buttons hide it and it keeps its state;
// its close box unloads it, which the owner learns from wasUnloaded().
class FormDialog : public QDialog
{
    Q_OBJECT
public:
    FormDialog(QWidget *owner, const QString &name, const QString &caption, int widthTwips, int heightTwips);
    bool wasUnloaded() const { return m_unloaded; }

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    bool m_unloaded = false;
};

// A picture box with the sunken border of the forms: `outer` is the whole box, the view of
// `box` (named `name`) fills its inside.
CanvasView *boxedPicture(QWidget *parent, PictureBox &box, const QString &name, const QRect &outer);

// Shows a form modally, loading it first when it is not loaded; a form closed by its
// close box is unloaded afterwards.
template <typename Form, typename Load> void showForm(std::unique_ptr<Form> &form, Load load)
{
    if (!form)
        form = load();
    form->exec();
    if (form && form->wasUnloaded())
        form.reset();
}

} // namespace quillon
