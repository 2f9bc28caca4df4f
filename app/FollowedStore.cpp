/*
 * Owns a store and the follower that reads into it, and replaces them in an order that keeps the
 * follower from outliving its store. Follow builds on Take and passes the new follower's signals
 * on as its own.
 */
#include "app/FollowedStore.h"

namespace qel {

TFollowedStore::TFollowedStore(QObject* parent) : QObject(parent) {}

TFollowedStore::~TFollowedStore() = default;

void TFollowedStore::Take(std::unique_ptr<TStatLog> store) {
    m_follower.reset(); // it follows the store that goes
    m_logPath.clear();
    m_store = std::move(store);
}

void TFollowedStore::Follow(std::unique_ptr<TStatLog> store, const std::string& logPath) {
    Take(std::move(store));
    m_logPath = logPath;
    // The follower is given the store itself, so Take must have put one that is not null in place
    // first.
    m_follower = std::make_unique<TLogFollower>(*m_store, logPath);
    connect(m_follower.get(), &TLogFollower::StoreChanged, this, &TFollowedStore::StoreChanged);
    connect(m_follower.get(), &TLogFollower::FailureChanged, this, &TFollowedStore::FailureChanged);
}

TLogFollower::TFailure TFollowedStore::Failure() const {
    return m_follower ? m_follower->Failure() : TLogFollower::TFailure::None;
}

void TFollowedStore::Reload() {
    if (m_follower)
        m_follower->Reload();
}

void TFollowedStore::TakeCommandLine(const std::string& text) {
    if (m_follower)
        m_follower->TakeCommandLine(text);
}

} // namespace qel
