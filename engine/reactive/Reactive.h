#pragma once
// The observables game code uses: events, properties, collections, dictionaries, subscriptions.
#include "engine/reactive/Event.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveDictionary.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"
