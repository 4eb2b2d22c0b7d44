/*
 * Fits a reward slate with a canvas group on its own object and two pictures in one place, the
 * shining one added last so that it covers the plain one.
 */
#include "Screens/Rewards/RewardPicture.h"

#include "Engine/UI/Canvas.h"
#include "Screens/Kit/Shapes.h"
#include "ZorvanPlugins/Rewards/RewardSlate.h"

namespace zorvan {

void AddRewardPictures(RewardSlate& slate, SceneObject& parent, Place place) {
    slate.myCG = slate.Object().Add<CanvasGroup>();
    slate.myRewardImage = kit::Picture(parent, "myRewardImage", place, {});
    slate.myRewardImage_Shine = kit::Picture(parent, "myRewardImage_Shine", place, {});
    slate.myRewardImage_Shine->SetShineWidth(0.4f);
    slate.ShineAnim.ShineImage = slate.myRewardImage_Shine;
}

}  // namespace zorvan
