/*
 * Turns shared, read-only skeleton data into a live pose. The constructor builds bones and slots
 * that point into the data and into each other, then applies a skin and the setup pose. Local
 * poses and slot states change freely after that, but world transforms follow only when
 * UpdateWorldTransform runs, so it comes last after any change of pose. The animated flags on
 * bones, slots and drawing order record what animations wrote, and resetAnimated uses them to undo
 * just that.
 */
#include "engine/anim/Skeleton.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// The matrix is rotation times scale, with the position added. For rotation 90 and scale (2, 1) it
// is a = 0, b = -1, c = 2, d = 0, so the point (1, 0) is stretched to (2, 0), then turned to (0,
// 2), then moved by (x, y).
Affine2 Affine2::fromPose(float x, float y, float rotation, float scaleX, float scaleY) {
    float r = rotation * kDeg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * scaleX, -sn * scaleY, sn * scaleX, cs * scaleY, x, y};
}

// (a, c) is where the x axis ends up, so the angle includes every parent's rotation. atan2 keeps
// it within -180 to 180: a root bone posed at 270 reads as -90.
float Bone::worldRotation() const { return std::atan2(world_.c, world_.a) * kRad2Deg; }

void Bone::SetToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
    animated_ = false;
}

namespace {
// One empty data object serves every skeleton built from null, so data_ is never null and the
// other methods use it without a check.
const std::shared_ptr<const SkeletonData>& emptyData() {
    static const std::shared_ptr<const SkeletonData> empty = std::make_shared<SkeletonData>();
    return empty;
}
}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(data ? std::move(data) : emptyData()) {
    // Both vectors get their final size before any pointer into them is taken. Growing them later
    // would leave parent_, bone_ and drawOrder_ dangling.
    bones_.resize(data_->bones().size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& bd = data_->bones()[i];
        bones_[i].data_ = &bd;
        bones_[i].parent_ = bd.parent >= 0 ? &bones_[size_t(bd.parent)] : nullptr;
    }
    slots_.resize(data_->slots().size());
    drawOrder_.reserve(slots_.size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        const SlotData& sd = data_->slots()[i];
        slots_[i].data_ = &sd;
        slots_[i].bone_ = &bones_[size_t(sd.bone)];
        drawOrder_.push_back(&slots_[i]);
    }
    // The skin comes before the setup pose, because the setup attachments are looked up through
    // skin_. World transforms come last, as they are computed from the local poses.
    skin_ = data_->defaultSkin();
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    int i = data_->FindBoneIndex(name);
    return i >= 0 ? &bones_[size_t(i)] : nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int i = data_->FindSlotIndex(name);
    return i >= 0 ? &slots_[size_t(i)] : nullptr;
}

const std::string& Skeleton::skinName() const {
    // The function returns a reference, so the empty name needs an object that outlives the call.
    static const std::string none;
    return skin_ ? skin_->name() : none;
}

bool Skeleton::SetSkin(std::string_view name) {
    const Skin* s = data_->FindSkin(name);
    if (!s) {
        Log::Error("Skeleton \"{0}\" has no skin \"{1}\"", data_->path(), std::string(name));
        return false;
    }
    // skin_ has to change first: the reset looks up the setup attachments in it. The reset also
    // drops attachments chosen with SetAttachment. World transforms stay as they were until the
    // next UpdateWorldTransform.
    skin_ = s;
    SetToSetupPose();
    return true;
}

const Attachment* Skeleton::GetAttachment(int slotIndex, std::string_view attachmentName) const {
    // The -1 that FindSlotIndex gives for an unknown slot also ends here, which lets the overload
    // by slot name pass it on unchecked.
    if (slotIndex < 0 || size_t(slotIndex) >= slots_.size() || attachmentName.empty()) return nullptr;
    if (skin_)
        if (const Attachment* a = skin_->GetAttachment(slotIndex, attachmentName)) return a;
    const Skin* def = data_->defaultSkin();
    // When the default skin is the current one it was searched above, so a second search is
    // skipped.
    if (def && def != skin_) return def->GetAttachment(slotIndex, attachmentName);
    return nullptr;
}

const Attachment* Skeleton::GetAttachment(std::string_view slotName, std::string_view attachmentName) const {
    return GetAttachment(data_->FindSlotIndex(slotName), attachmentName);
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    int i = data_->FindSlotIndex(slotName);
    if (i < 0) {
        Log::Error("Skeleton \"{0}\" has no slot \"{1}\"", data_->path(), std::string(slotName));
        return false;
    }
    Slot& s = slots_[size_t(i)];
    const Attachment* a = nullptr;
    if (!attachmentName.empty()) {
        a = GetAttachment(i, attachmentName);
        if (!a) {
            Log::Error("Skeleton \"{0}\": slot \"{1}\" has no attachment \"{2}\" in skin \"{3}\"", data_->path(),
                       std::string(slotName), std::string(attachmentName), skinName());
            return false;
        }
    }
    s.attachment_ = a;
    s.attachmentName_ = std::string(attachmentName);
    // With the flag cleared, the next resetAnimated leaves this choice alone instead of putting
    // the setup attachment back.
    s.attachmentAnimated_ = false;
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    // This must run before the loop, which copies each setupAttachment_ into the slot. A setup
    // name that neither skin has gives a null attachment, while attachmentName_ still holds the
    // name.
    resolveSetupAttachments();
    drawOrder_.clear();
    drawOrderAnimated_ = false;
    for (Slot& s : slots_) {
        s.color = s.data_->color;
        s.attachment_ = s.setupAttachment_;
        s.attachmentName_ = s.data_->attachmentName;
        s.colorAnimated_ = false;
        s.attachmentAnimated_ = false;
        drawOrder_.push_back(&s);
    }
}

void Skeleton::resolveSetupAttachments() {
    for (size_t i = 0; i < slots_.size(); ++i)
        slots_[i].setupAttachment_ = GetAttachment(int(i), slots_[i].data_->attachmentName);
}

void Skeleton::UpdateWorldTransform() {
    // Parents precede their children in the data, so one pass in order suffices.
    for (Bone& b : bones_) {
        Affine2 local = Affine2::fromPose(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
        // A parent at (10, 0) turned by 90 degrees puts a child with local position (5, 0) at (10,
        // 5). The parent's world_ must already be this pass's value, or the child would trail
        // behind it.
        b.world_ = b.parent_ ? b.parent_->world_ * local : local;
    }
}

void Skeleton::resetAnimated() {
    // One flag covers the whole bone, so all five pose values go back, including those that no
    // animation keyed. SetToSetupPose clears the flag.
    for (Bone& b : bones_)
        if (b.animated_) b.SetToSetupPose();
    if (drawOrderAnimated_) {
        drawOrder_.clear();
        for (Slot& s : slots_) drawOrder_.push_back(&s);
        drawOrderAnimated_ = false;
    }
    for (Slot& s : slots_) {
        if (s.colorAnimated_) {
            s.color = s.data_->color;
            s.colorAnimated_ = false;
        }
        if (s.attachmentAnimated_) {
            s.attachment_ = s.setupAttachment_;
            s.attachmentName_ = s.data_->attachmentName;
            s.attachmentAnimated_ = false;
        }
    }
}

}  // namespace engine
