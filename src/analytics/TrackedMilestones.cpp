#include "analytics/StandardEvents.h"
#include "analytics/TrackingManager.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"

#include <array>

namespace wrenfall {
namespace {

const QString ACTIVATION_KEY = u"ActivationComponent"_s;

/// Reported once, when the last of its components is reached.
struct Milestone {
    int Components;
    QString HubEvent;
    QString AppEvent;
    EventParameters AppEventParameters;
    QString AnalyticsEvent;
};

std::array<Milestone, 4> Milestones()
{
    using enum TrackingManager::ActivationComponent;
    constexpr int activated = TutorialCompleted | VideoWatched;
    const EventParameters success{{u"fb_success"_s, 1}};
    const EventParameters registration{{u"fb_registration_method"_s, u"default"_s}};
    const EventParameters checkout{{u"fb_content_id"_s, u"default"_s},
                                   {u"fb_content_type"_s, u"default"_s},
                                   {u"fb_num_items"_s, 1},
                                   {u"fb_payment_info_available"_s, 1},
                                   {u"fb_currency"_s, u"USD"_s}};
    return {{
        {TutorialCompleted, u"TutorialCompleted"_s, u"fb_mobile_tutorial_completion"_s, success,
         StandardEvents::TUTORIAL_COMPLETE},
        {activated, u"UserActivated"_s, u"fb_mobile_complete_registration"_s, registration,
         StandardEvents::GENERATE_LEAD},
        {activated | SecondDay, u"ActivatedUserRetained"_s, u"fb_mobile_add_payment_info"_s, success,
         StandardEvents::ADD_TO_CART},
        {activated | SecondDay | TenVideosWatched | FifthDay, u"ActivatedUserHooked"_s,
         u"fb_mobile_initiated_checkout"_s, checkout, StandardEvents::BEGIN_CHECKOUT},
    }};
}

} // namespace

void TrackingManager::SetActivationComponent(ActivationComponent component)
{
    const int stored = Preferences::Instance->GetInt(ACTIVATION_KEY);
    if (stored & component)
        return;
    const int reached = stored | component;
    for (const Milestone& milestone : Milestones()) {
        if ((milestone.Components & component) && (reached & milestone.Components) == milestone.Components) {
            TrackVessahubEvent(milestone.HubEvent);
            services->AppEvents.LogAppEvent(milestone.AppEvent, milestone.AppEventParameters);
            SendToAnalytics(milestone.AnalyticsEvent);
        }
    }
    // Stored last, so that a milestone that could not be sent is tried again.
    Preferences::Instance->SetInt(ACTIVATION_KEY, reached);
}

} // namespace wrenfall
