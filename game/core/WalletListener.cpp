#include "game/core/WalletListener.h"

#include "engine/core/Log.h"
#include "engine/core/Schema.h"
#include "game/core/IGameManager.h"
#include "game/core/Wallet.h"

void WalletListener::describe(engine::Schema& s) {
    s.field("walletItem", &WalletListener::walletItem).field("onWalletUpdate", &WalletListener::onWalletUpdate);
}
ENGINE_REGISTER(WalletListener)

namespace {
/// The holder's wallet; none before start-up has built it, and then listeners hear nothing.
IWallet* CurrentWallet() {
    IGameManager* holder = IGameManager::Existing();
    return holder ? holder->Wallet() : nullptr;
}
}  // namespace

void WalletListener::OnEnable() {
    IWallet* wallet = CurrentWallet();
    if (!wallet) {
        engine::Log::Warning("WalletListener on \"{0}\": there is no wallet to listen to", name());
        return;
    }
    wallet->onItemUpdated().add(this, &WalletListener::OnWalletItemUpdated);
}

void WalletListener::OnDisable() {
    // The handler is owned by this component, so a wallet that outlives it never calls it again.
    if (IWallet* wallet = CurrentWallet()) wallet->onItemUpdated().removeAll(this);
}

void WalletListener::OnWalletItemUpdated(const std::string& key) {
    if (key == walletItem) onWalletUpdate.Invoke();
}
