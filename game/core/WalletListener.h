#pragma once
// Turns the change of one wallet item into a scene event.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

class IWallet;

class WalletListener : public engine::Behaviour {
    ENGINE_COMPONENT(WalletListener)
public:
    /// The wallet key to watch ("Hearts").
    std::string walletItem;
    /// Raised when `walletItem` changes.
    engine::SceneEvent<> onWalletUpdate;

    /// Listens to the wallet while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWalletItemUpdated(const std::string& key);
};
