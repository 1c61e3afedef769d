#pragma once
// A skeleton instance: its bones' current pose and world transforms, its slots' attachments and
// colours, and its skin, over shared SkeletonData.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

namespace engine {

/// A 2D affine transform: x' = a x + b y + tx, y' = c x + d y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    /// From a position, a rotation in degrees and a scale (scale first, then rotation, then position).
    static Affine2 fromPose(float x, float y, float rotation, float scaleX, float scaleY);
    /// `this` after `o` (o is applied first).
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
                a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
};

class Skeleton;

class Bone {
public:
    const BoneData& data() const { return *data_; }
    const std::string& name() const { return data_->name; }
    /// Null for a root.
    Bone* parent() const { return parent_; }

    /// Current local pose relative to the parent: skeleton units, degrees, factors. Animations
    /// overwrite the properties they key on each update; other writes last until the setup pose.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

    /// Bone space to skeleton space, as of the last UpdateWorldTransform.
    const Affine2& world() const { return world_; }
    Vec2 worldPosition() const { return {world_.tx, world_.ty}; }
    /// Direction of the bone's x axis in skeleton space, degrees.
    float worldRotation() const;
    /// A point in bone space to skeleton space.
    Vec2 LocalToWorld(Vec2 local) const { return world_.apply(local); }

    void SetToSetupPose();

private:
    friend class Skeleton;
    friend class Animation;
    const BoneData* data_ = nullptr;
    Bone* parent_ = nullptr;
    Affine2 world_;
    bool animated_ = false;  // an animation wrote it since the last reset
};

class Slot {
public:
    const SlotData& data() const { return *data_; }
    const std::string& name() const { return data_->name; }
    Bone& bone() const { return *bone_; }

    /// Multiplies the attachment's colour. Animations overwrite it while they key it.
    Color color = Color::white();
    /// Null for none.
    const Attachment* attachment() const { return attachment_; }
    /// Empty for none.
    const std::string& attachmentName() const { return attachmentName_; }

private:
    friend class Skeleton;
    friend class Animation;
    const SlotData* data_ = nullptr;
    Bone* bone_ = nullptr;
    const Attachment* attachment_ = nullptr;
    std::string attachmentName_;
    const Attachment* setupAttachment_ = nullptr;  // the setup attachment in the current skin
    bool colorAnimated_ = false;
    bool attachmentAnimated_ = false;
};

class Skeleton {
public:
    /// A skeleton in the setup pose with the default skin; empty data gives an empty skeleton.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }

    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    /// Slots in drawing order, first drawn first (the slots' order unless an animation keys it).
    const std::vector<Slot*>& drawOrder() const { return drawOrder_; }
    /// The first root bone; null for an empty skeleton.
    Bone* rootBone() { return bones_.empty() ? nullptr : &bones_[0]; }

    /// Null when there is none.
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    /// The current skin (the default skin, or null when the data has none).
    const Skin* skin() const { return skin_; }
    const std::string& skinName() const;
    /// Switches to the named skin and restores the setup pose (bones, slot colours and the setup
    /// attachments looked up in the new skin). An unknown name is logged and changes nothing.
    bool SetSkin(std::string_view name);

    /// The attachment named `attachmentName` for a slot: the current skin's, else the default skin's;
    /// null when neither has it.
    const Attachment* GetAttachment(int slotIndex, std::string_view attachmentName) const;
    const Attachment* GetAttachment(std::string_view slotName, std::string_view attachmentName) const;
    /// Shows an attachment on a slot (empty name: none); it stays until an animation keys that slot
    /// or the setup pose is restored. An unknown slot or attachment is logged and changes nothing.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    /// Setup colours and setup attachments (from the current skin), drawing order.
    void SetSlotsToSetupPose();
    /// Computes every bone's world transform from the local poses, parents first.
    void UpdateWorldTransform();

private:
    friend class AnimationState;
    friend class Animation;
    /// Before an animation pass: properties that animations wrote go back to the setup pose, so
    /// that a property no animation keys any more does not keep the last animated value.
    void resetAnimated();
    void resolveSetupAttachments();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<Slot*> drawOrder_;
    bool drawOrderAnimated_ = false;
    const Skin* skin_ = nullptr;
};

}  // namespace engine
