#include "game/core/WalletListener.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Schema.h"
#include "game/core/Wallet.h"

void WalletListener::describe(engine::Schema& s) {
    s.field("walletItem", &WalletListener::walletItem).field("onWalletUpdate", &WalletListener::onWalletUpdate);
}
ENGINE_REGISTER(WalletListener)

std::function<IWallet*()>& WalletListener::walletSource() {
    static std::function<IWallet*()> source;
    return source;
}

void WalletListener::SetWalletSource(std::function<IWallet*()> source) { walletSource() = std::move(source); }

void WalletListener::OnEnable() {
    IWallet* wallet = walletSource() ? walletSource()() : nullptr;
    if (!wallet) {
        engine::Log::Warning("WalletListener on \"{0}\": there is no wallet to listen to", name());
        return;
    }
    wallet->onItemUpdated().add(this, &WalletListener::OnWalletItemUpdated);
}

void WalletListener::OnDisable() {
    // The handler is owned by this component, so a wallet that outlives it never calls it again.
    if (IWallet* wallet = walletSource() ? walletSource()() : nullptr) wallet->onItemUpdated().removeAll(this);
}

void WalletListener::OnWalletItemUpdated(const std::string& key) {
    if (key == walletItem) onWalletUpdate.Invoke();
}
