/*
 * Collects the titles of the ticked additional fields from the main settings store, in field
 * order.
 */
#include "Capillaroscopy/Database/AdditionalFieldSettings.h"

#include "App/VeridanCustom.h"

#include <QSettings>

#include <memory>

namespace AdditionalFieldSettings {

QStringList shownTitles()
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->beginGroup(QStringLiteral("Capillaroscopy"));
    QStringList titles;
    for (int i = 0; i < fieldCount; ++i) {
        const QString titleKey = QStringLiteral("additionalFields/fields/%1").arg(i);
        // Both keys count: a missing checkbox entry reads as unticked, and a field without a title
        // key is left out even when ticked.
        if (store->contains(titleKey)
            && store->value(QStringLiteral("additionalFields/checkbox/%1").arg(i), false).toBool())
            titles.append(store->value(titleKey).toString());
    }
    return titles;
}

} // namespace AdditionalFieldSettings
