// The hint offer: a video ad, once a game, and then its walkthrough page.
#include <utility>

#include "launcher/ads.h"

namespace launcher {

void Ads::setUpHintOffer() {
    wireButton(child(kHintWatch), [this] {
        myVar.yes_Clicked = true;
        playVideo();
    });
    wireButton(child(kHintDecline), [this] {
        myVar.no_Clicked = true;
        playVideo();
    });
    listening_.push_back(outreach_.videoClosed.listen([this] {
        if (!myVar.Hint_clicked || myVar.screenDismiss) return;
        myVar.screenDismiss = true;
        giveHint();
    }));
}

void Ads::hint_Fun() {
    playSound("Button");
    child(kHintOffer).visible = true;
    myVar.Hint_clicked = true;
}

void Ads::playVideo() {
    if (std::exchange(myVar.yes_Clicked, false)) {
        if (outreach_.RequestFilled && !myVar.screenDismiss) {
            VideoAdFun();  // The offer stays open until the ad closes.
        } else {
            giveHint();
        }
    }
    if (std::exchange(myVar.no_Clicked, false)) closeHintOffer();
}

void Ads::closeHintOffer() {
    child(kHintOffer).visible = false;
    myVar.Hint_clicked = false;
}

void Ads::giveHint() {
    closeHintOffer();
    if (tmc) outreach_.openWalkthrough(nArr[*tmc].walkthrough);
}

}  // namespace launcher
