#pragma once

#include "app/shell/WindowRegistry.h"

namespace frame {

class DocumentWindow;

// A finder of documents that brings the window that opened it to the chosen document: the
// window registered under the finder's name implements it.
class DocumentFinder {
public:
    // The document window the chosen document is shown in.
    virtual void setForm(DocumentWindow *opener) = 0;

protected:
    ~DocumentFinder() = default;
};

// Opens the finder of that name modeless and in front for the document window, which it is
// given before it loads; nullptr when it cannot be opened.
inline QWidget *openDocumentFinder(DocumentWindow &opener, const QString &name)
{
    return shell::WindowRegistry::instance().open(name, [&opener](QWidget &finder) {
        if (auto *documents = dynamic_cast<DocumentFinder *>(&finder))
            documents->setForm(&opener);
    });
}

} // namespace frame
