// The Help menu and its handlers.
#include "HilfeMenu.h"

#include "Hilfe.h"
#include "MessageBoxes.h"
#include "ResConst.h"
#include "Trace.h"
#include "shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <mutex>

using ResConst::Text;

// Builds the Help menu and carries out its items through boxes, the desktop's programs and the
// updater. Opening the menu first refreshes the change log and updater items, then the Show event
// traces what is visible. Launch answers may arrive on another thread, even after the menu is
// gone, so they hold a shared Briefkasten instead of the menu. Under its lock they look for the
// menu and queue the error box to the menu's own thread.
struct THilfeMenu::Briefkasten {
    // Guards Menu, and is held while an answer is being queued, so the destructor cannot clear the
    // pointer and go on between the check and the post.
    std::mutex Sperre;
    THilfeMenu *Menu = nullptr;
};

// AFenster becomes the QObject parent and deletes this menu with itself. The font, the boxes and
// the trace are kept by reference or pointer, so they must outlive it.
THilfeMenu::THilfeMenu(QMainWindow &AFenster, const QString &AProgrammOrdner, const TSchrift &AAktSchriftart,
                       MessageBoxes &ABoxen, Trace *ATrace)
    : QObject(&AFenster), FFenster(AFenster), FProgrammOrdner(AProgrammOrdner), FAktSchriftart(AAktSchriftart),
      FBoxen(ABoxen), FTrace(ATrace), FBriefkasten(std::make_shared<Briefkasten>())
{
    // Set without the lock, since no answer function holds the mailbox yet.
    FBriefkasten->Menu = this;
    MenuHilfe = AFenster.menuBar()->addMenu(Text(ResConst::SMenuHilfe));
    MenuHilfeInfo = MenuHilfe->addAction(Text(ResConst::SMenuHilfeInfo));
    MenuHilfeHomepage = MenuHilfe->addAction(Text(ResConst::SMenuHilfeHomepage));
    MenuHilfeUpdate = MenuHilfe->addAction(Text(ResConst::SMenuHilfeUpdate));
    MenuHilfeHistory = MenuHilfe->addAction(Text(ResConst::SMenuHilfeHistory));
    MenuHilfeMail = MenuHilfe->addAction(Text(ResConst::SMenuHilfeMail));
    MenuHilfeSpenden = MenuHilfe->addAction(Text(ResConst::SMenuHilfeSpenden));

    // Every handler runs guarded: an error ends it and is reported, and the game goes on.
    const auto bei = [this](auto *AQuelle, auto ASignal, void (THilfeMenu::*AHandler)()) {
        // Passing this as the context ends the connection when the menu object goes. The lambda
        // takes no arguments, so the flag that triggered sends is dropped.
        connect(AQuelle, ASignal, this, [this, AHandler] { FBoxen.guarded([this, AHandler] { (this->*AHandler)(); }); });
    };
    bei(MenuHilfe, &QMenu::aboutToShow, &THilfeMenu::MenuHilfeClick);
    bei(MenuHilfeInfo, &QAction::triggered, &THilfeMenu::MenuHilfeInfoClick);
    bei(MenuHilfeHomepage, &QAction::triggered, &THilfeMenu::MenuHilfeHomepageClick);
    bei(MenuHilfeUpdate, &QAction::triggered, &THilfeMenu::MenuHilfeUpdateClick);
    bei(MenuHilfeHistory, &QAction::triggered, &THilfeMenu::MenuHilfeHistoryClick);
    bei(MenuHilfeMail, &QAction::triggered, &THilfeMenu::MenuHilfeMailClick);
    bei(MenuHilfeSpenden, &QAction::triggered, &THilfeMenu::MenuHilfeSpendenClick);
    // The trace hangs on the Show event because aboutToShow comes before it: by then
    // MenuHilfeClick has set which items are visible and enabled.
    MenuHilfe->installEventFilter(this);
}

THilfeMenu::~THilfeMenu()
{
    // Answers posted until now go with this object; later ones find no menu.
    const std::lock_guard sperre(FBriefkasten->Sperre);
    FBriefkasten->Menu = nullptr;
}

std::function<void(bool)> THilfeMenu::BeiNichtGeoeffnet(const QString &AWas)
{
    // Captures the shared mailbox and the text by value, never this, so the function may be called
    // after the menu has been destroyed.
    return [kasten = FBriefkasten, AWas](bool AGeoeffnet) {
        if (AGeoeffnet)
            return;
        const std::lock_guard sperre(kasten->Sperre);
        // Queued even when the answer comes on the menu's own thread: the box then opens from the
        // event loop, after the lock is released. A box opened here would hold the lock for as
        // long as it stays up.
        if (THilfeMenu *menu = kasten->Menu)
            QMetaObject::invokeMethod(menu, [menu, AWas] { menu->NichtGeoeffnet(AWas); }, Qt::QueuedConnection);
    };
}

void THilfeMenu::NichtGeoeffnet(const QString &AWas)
{
    FBoxen.error(QString::asprintf(ResConst::SNichtGeoeffnet, AWas.toUtf8().constData()));
}

void THilfeMenu::Oeffnen(const QString &AAdresse)
{
    // The address serves twice, as what to open and as the name the box shows on failure.
    platform::ExecuteFile(AAdresse.toStdU16String(), {}, {}, BeiNichtGeoeffnet(AAdresse));
}

QString THilfeMenu::ImProgrammOrdner(const QString &AName) const
{
    return QDir(FProgrammOrdner).filePath(AName);
}

// Each time the menu opens: the change log and the updater may have come or gone meanwhile.
void THilfeMenu::MenuHilfeClick()
{
    // A missing change log leaves its item greyed, while a missing updater hides its item
    // altogether. A folder of the same name does not count, as isFile is false for it.
    MenuHilfeHistory->setEnabled(QFileInfo(ImProgrammOrdner(Text(Hilfe::Aenderungen))).isFile());
    MenuHilfeUpdate->setVisible(QFileInfo(ImProgrammOrdner(Hilfe::Neulader())).isFile());
}

bool THilfeMenu::eventFilter(QObject *AObject, QEvent *AEvent)
{
    if (AObject == MenuHilfe && AEvent->type() == QEvent::Show)
        MenuVerfolgen();
    // The event is only watched, not consumed, so the menu still handles its own Show.
    return QObject::eventFilter(AObject, AEvent);
}

// The items the opened menu shows, in order, a greyed one marked as such.
void THilfeMenu::MenuVerfolgen()
{
    if (!FTrace)
        return;
    QStringList items;
    for (const QAction *item : MenuHilfe->actions()) {
        // Hidden items are left out and disabled ones marked: A enabled, B disabled and C hidden
        // give "A | B (grau)".
        if (item->isVisible())
            items.append(item->text() + (item->isEnabled() ? QString() : QStringLiteral(" (grau)")));
    }
    FTrace->line({QStringLiteral("menu"), MenuHilfe->title(), items.join(QStringLiteral(" | "))});
}

void THilfeMenu::MenuHilfeInfoClick()
{
    FBoxen.information(Hilfe::InfoText(Hilfe::Entwicklung()));
}

void THilfeMenu::MenuHilfeHomepageClick()
{
    Oeffnen(Hilfe::Homepage());
}

void THilfeMenu::MenuHilfeMailClick()
{
    Oeffnen(Hilfe::MailLink());
}

void THilfeMenu::MenuHilfeSpendenClick()
{
    Oeffnen(Hilfe::Spendenseite());
}

void THilfeMenu::MenuHilfeHistoryClick()
{
    const QString aenderungen = ImProgrammOrdner(Text(Hilfe::Aenderungen));
    const std::function<void(bool)> melden = BeiNichtGeoeffnet(aenderungen);
    // The immediate failure takes the same way as a later answer, so its box is queued and opens
    // after this handler has returned.
    if (!platform::ShowTextFile(aenderungen.toStdU16String(), false, melden))
        melden(false); // gone since the menu opened
}

// The updater gets the name of its hand-off file, which it finds in the user's temporary folder.
void THilfeMenu::MenuHilfeUpdateClick()
{
    const QString ordner = QString::fromStdU16String(platform::GetTempDir());
    const QString name = Text(Hilfe::UebergabeDatei);
    // Caption and font are read at the click, so the file describes the window as it is now.
    const QByteArray inhalt = Hilfe::UebergabeInhalt(FFenster.windowTitle(), QCoreApplication::applicationFilePath(),
                                                     FAktSchriftart);
    // The file must be complete before the updater starts, as the updater is given only its name;
    // if writing fails, a box names the path and nothing is started.
    if (!platform::WriteFileForProgram(ordner.toStdU16String(), name.toStdU16String(), inhalt.toStdString())) {
        FBoxen.error(QString::asprintf(ResConst::SAktualisierenFehler, (ordner + name).toUtf8().constData()));
        return;
    }
    platform::ExecuteFile(ImProgrammOrdner(Hilfe::Neulader()).toStdU16String(), {name.toStdU16String()});
}
