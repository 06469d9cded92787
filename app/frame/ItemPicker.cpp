#include "ItemPicker.h"

#include "app/shell/WindowRegistry.h"

namespace frame {

const QString ItemPicker::windowName = QStringLiteral("frmQueryAllItemNo");

bool ItemPicker::pick(QWidget &caller, const PickTarget &target, Offer offer,
                      std::function<void()> closed)
{
    auto *finder = qobject_cast<ItemPicker *>(shell::WindowRegistry::instance().window(windowName));
    if (!finder)
        return false;
    finder->offerItems(offer);
    finder->setTarget(target);
    finder->showModalFor(caller, std::move(closed));
    return true;
}

} // namespace frame
