#pragma once

#include "engine/Event.h"
#include "engine/binding/Context.h"
#include "engine/time/Routine.h"
#include "model/hub/ResourceDefinition.h"

#include <QImage>
#include <functional>

namespace wrenfall {

struct TransactionDefinition;

/// One kind of item in a hub offer, with its amount and title.
class KynPopupItemContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// A sprite.
    BOUND(QString, Image)
    BOUND(int, Amount, 0)
    BOUND(QString, Title)
    /// The offer's panel behind the item, as a QImage once it has been downloaded.
    BOUND(QVariant, IconPanelSprite)

public:
    enum class ItemType { Boost, ResourcePack, TimeWarp, Pod, InstantEvolve, SpecialOffer };
    using ResourceGetter = std::function<ResourceDefinition(const QString& name)>;
    using ImageGetter = std::function<QImage()>;

    KynPopupItemContext(const TransactionDefinition& definition, int amount, const ResourceGetter& resources,
                        ImageGetter panelImage);

    static ItemType GetItemType(const TransactionDefinition& definition);
    static QString GetTitle(const TransactionDefinition& definition, ItemType type,
                            const std::optional<ResourceDefinition>& resource);

private:
    Routine WaitForPanelSprite(ImageGetter panelImage);

    /// The wait for the panel ends with the entry.
    Routines routines;
    Subscription languageChanges;
};

} // namespace wrenfall
