/*
 * Turns a trigger entry into one ReduceThisDeposit call when the entering object itself is tagged
 * "Deposit" and carries a DepositOperator; currentTools goes along as it is, null included.
 */
#include "gathering/ImmediateDepositReductor.h"

#include "gathering/CurrentTools.h"
#include "gathering/DepositOperator.h"
#include "platform/scene/GameObject.h"
#include "platform/scenephysics/Collider.h"

namespace isles {

void ImmediateDepositReductor::onTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (!o.compareTag("Deposit")) return;
    if (auto* deposit = o.getComponent<DepositOperator>()) deposit->ReduceThisDeposit(currentTools, false);
}

void ImmediateDepositReductor::describe(Fields& f) { f("currentTools", currentTools); }

} // namespace isles
