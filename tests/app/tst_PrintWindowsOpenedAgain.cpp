#include "tests/support/ShellFixture.h"

#include "app/Program.h"
#include "app/frame/PrintParameterWindow.h"
#include "app/shell/WindowRegistry.h"

#include <QApplication>
#include <QLineEdit>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A document window as its print windows see it: the number of the document it shows.
class ShownNote : public QWidget, public frame::ShownDocument {
public:
    QString shownDocumentNumber() const override { return number; }
    QString number;
};

class PrintWindowsOpenedAgain : public qe::test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        program::registerClassesAndWindows(shell::WindowRegistry::instance());
        logInAsAdministrator();
    }

    // Opens the print window from the document window as its Print does: the registry makes
    // it, or takes the one open, with the document window as its opener.
    static frame::PrintParameterWindow *openFrom(const QString &name, ShownNote &opener)
    {
        return shell::WindowRegistry::instance().open<frame::PrintParameterWindow>(
            name, [&opener](frame::PrintParameterWindow &w) { w.openedBy(opener); });
    }
};

// Every print window that starts at the document its opener shows takes it when it opens;
// opened again while open it keeps what its fields hold (the user's own edits too), except
// the return note print, whose fields each Print of a return note window overwrites.
TEST_F(PrintWindowsOpenedAgain, OnlyTheWindowsThatSaySoTakeTheShownDocumentAgain)
{
    const QStringList retaking = {u"FrmQueryMProdOut"_s};
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    QStringList swept;
    for (const QString &name : registry.names()) {
        const std::unique_ptr<QWidget> made(registry.unopened(name));
        const auto *print = qobject_cast<const frame::PrintParameterWindow *>(made.get());
        if (!print || print->printDeclaration().shownDocumentWindow.isEmpty())
            continue;
        SCOPED_TRACE(name.toStdString());
        swept << name;
        const bool single = print->printDeclaration().singleNumber;
        ShownNote first;
        first.number = u"20240301001"_s;
        frame::PrintParameterWindow *w = openFrom(name, first);
        ASSERT_NE(w, nullptr) << qPrintable(messages.texts().join(u'|'));
        EXPECT_EQ(w->txtProdStat().text(), first.number);
        EXPECT_EQ(w->txtProdEnd().text(), single ? QString() : first.number);

        ShownNote second;
        second.number = u"20240302001"_s;
        w->txtProdEnd().setText(single ? QString() : u"20240309001"_s);
        EXPECT_EQ(openFrom(name, second), w) << "one instance";
        const bool retakes = retaking.contains(name);
        EXPECT_EQ(w->printDeclaration().retakesShownDocument, retakes);
        EXPECT_EQ(w->txtProdStat().text(), retakes ? second.number : first.number);
        EXPECT_EQ(w->txtProdEnd().text(),
                  single ? QString() : retakes ? second.number : u"20240309001"_s);
        EXPECT_TRUE(registry.close(name));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The sweep met the windows the document windows open, the return note print among them.
    EXPECT_GE(swept.size(), 15) << qPrintable(swept.join(u' '));
    EXPECT_TRUE(swept.contains(u"FrmQueryMProdOut"_s));
}

} // namespace
