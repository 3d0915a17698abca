/*
 * Checks the bridge's message queue and the readers that unpack Java values. SendMessage only
 * queues, from worker threads in one test, and nothing reaches a component until DeliverMessages
 * runs on the test's own thread. A component with a registered method stands at the receiving end,
 * so order, thread and delivery count can be read back afterwards.
 */
#include "engine/platform/java_bridge.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object_inl.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"

namespace {
// Notes every message it takes, with the thread it took it on.
class MessageSink : public engine::Behaviour {
 public:
  // Messages find their target by the name given here, so it must match the one passed to
  // SendMessage.
  static void Describe(engine::TypeBuilder<MessageSink>& t) { t.Method("OnNote", &MessageSink::OnNote); }
  void OnNote(std::string text) {
    texts.push_back(text);
    threads.push_back(std::this_thread::get_id());
  }
  // Both lists grow together: index i in each belongs to the same message.
  std::vector<std::string> texts;
  std::vector<std::thread::id> threads;
};
ENGINE_REGISTER_COMPONENT(MessageSink);

// Only the message queue of the bridge is under test.
class QueueOnlyBridge : public engine::java::JavaBridge {
 public:
  std::shared_ptr<engine::java::JavaClass> FindClass(const std::string&) override { return nullptr; }
  engine::java::ObjectRef Implement(const std::string&, engine::java::InterfaceHandler) override { return nullptr; }
};

TEST(JavaBridgeTest, MessagesFromManyThreadsArriveOnTheMainThreadInSendingOrder) {
  engine::World world;
  auto* sink = world.CreateObject("Receiver")->AddComponent<MessageSink>();
  QueueOnlyBridge bridge;
  constexpr int kThreads = 4, kEach = 100;
  std::vector<std::thread> senders;
  for (int t = 0; t < kThreads; ++t)
    senders.emplace_back([&bridge, t] {
      // The number tells both sender and place: the sixth message of sender 2 is 2 * 100 + 5 =
      // 205.
      for (int i = 0; i < kEach; ++i) bridge.SendMessage("Receiver", "OnNote", std::to_string(t * kEach + i));
    });
  for (auto& s : senders) s.join();
  EXPECT_TRUE(sink->texts.empty()) << "nothing may arrive before the main thread delivers";

  bridge.DeliverMessages();
  ASSERT_EQ(sink->texts.size(), static_cast<std::size_t>(kThreads * kEach));
  std::vector<int> lastOf(kThreads, -1);
  for (std::size_t i = 0; i < sink->texts.size(); ++i) {
    EXPECT_EQ(sink->threads[i], std::this_thread::get_id());
    const int n = std::stoi(sink->texts[i]);
    // For 205, 205 / 100 = 2 picks the sender and 205 % 100 = 5 its index. Senders may interleave
    // freely, so order is checked only within one sender; lastOf starts at -1 so that index 0
    // passes.
    EXPECT_GT(n % kEach, lastOf[n / kEach]) << "one sender's messages out of order";
    lastOf[n / kEach] = n % kEach;
  }
  bridge.DeliverMessages();
  EXPECT_EQ(sink->texts.size(), static_cast<std::size_t>(kThreads * kEach)) << "delivered once only";
}

TEST(JavaBridgeTest, MessageToAMissingObjectOrMethodLogsAndTheRestStillArrive) {
  engine::World world;
  auto* sink = world.CreateObject("Receiver")->AddComponent<MessageSink>();
  QueueOnlyBridge bridge;
  engine::LogCapture log;
  bridge.SendMessage("Nobody", "OnNote", "lost");
  bridge.SendMessage("Receiver", "OnNothing", "lost");
  // The good message goes last, so it arrives only if the two failures before it do not stop the
  // delivery.
  bridge.SendMessage("Receiver", "OnNote", "kept");
  bridge.DeliverMessages();
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "'Nobody'"));
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "OnNothing"));
  EXPECT_EQ(sink->texts, std::vector<std::string>{"kept"});
}

TEST(JavaBridgeTest, ReadersAnswerTheFallbackForAnotherKind) {
  using engine::java::Value;
  const Value text = std::string("x"), number = std::int32_t{7}, none;
  EXPECT_EQ(engine::java::AsInt(number), 7);
  EXPECT_EQ(engine::java::AsInt(text, -1), -1);
  // A non-zero number is not read as true: the readers do not convert between kinds, so the
  // default false comes back.
  EXPECT_FALSE(engine::java::AsBool(number));
  EXPECT_TRUE(engine::java::AsBool(none, true));
  EXPECT_EQ(engine::java::AsString(number, "f"), "f");
  EXPECT_EQ(engine::java::AsString(text), "x");
  EXPECT_FLOAT_EQ(engine::java::AsFloat(Value(2.5f)), 2.5f);
  EXPECT_EQ(engine::java::AsObject(text), nullptr);
}
}  // namespace
