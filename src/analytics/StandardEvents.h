/*
 * Shares the texts of event names and parameter keys between the senders, as inline variables, so
 * that each is one object however many sources include it.
 */
#pragma once

#include "engine/Text.h"

/// The analytics service's own names for the events and parameters that it understands by role.
namespace wrenfall::StandardEvents {

inline const QString APP_OPEN = u"app_open"_s;
inline const QString TUTORIAL_BEGIN = u"tutorial_begin"_s;
inline const QString TUTORIAL_COMPLETE = u"tutorial_complete"_s;
inline const QString SPEND_VIRTUAL_CURRENCY = u"spend_virtual_currency"_s;
inline const QString EARN_VIRTUAL_CURRENCY = u"earn_virtual_currency"_s;
inline const QString VIEW_ITEM_LIST = u"view_item_list"_s;
// This and the next two mark activation milestones here, not sales: this one goes out when the
// tutorial is completed and a video has been watched.
inline const QString GENERATE_LEAD = u"generate_lead"_s;
inline const QString ADD_TO_CART = u"add_to_cart"_s;
inline const QString BEGIN_CHECKOUT = u"begin_checkout"_s;

inline const QString ITEM_NAME = u"item_name"_s;
inline const QString ITEM_ID = u"item_id"_s;
inline const QString ITEM_CATEGORY = u"item_category"_s;
inline const QString QUANTITY = u"quantity"_s;
inline const QString VALUE = u"value"_s;
inline const QString VIRTUAL_CURRENCY_NAME = u"virtual_currency_name"_s;

} // namespace wrenfall::StandardEvents
