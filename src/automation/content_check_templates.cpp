// Every template below "Prefabs": parsed and instantiated (inactive), so the loader reports
// unknown components and fields, values that do not fit, missing nested templates, sprites and
// clips, and references to nothing; then its animators are checked against the objects below
// them. A nested template is checked before the templates that use it, so its own faults are
// reported under its own file.
#include <set>

#include "automation/content_check_context.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/object_template.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/ui/graphic.hpp"

namespace {

std::string WithoutJson(std::string path) {
  if (path.ends_with(".json")) path.resize(path.size() - 5);
  return path;
}

void CollectNested(const engine::TemplateNode& node, std::vector<std::string>& out) {
  if (!node.nestedTemplate.empty()) out.push_back(WithoutJson(node.nestedTemplate));
  for (const auto& child : node.children) CollectNested(child, out);
}

// What an animator names must exist: its default state, the states and parameters of its
// transitions, and the objects its clips animate (with a graphic where colour or sprite changes).
void CheckAnimator(const engine::Animator& animator, const engine::GameObject& object, const std::string& where,
                   const std::string& file, ContentReport& report) {
  if (!animator.defaultState.empty() && !animator.HasState(animator.defaultState))
    report.Add(file, where + ": no default state '" + animator.defaultState + "'");
  for (const auto& t : animator.transitions) {
    if (!animator.HasState(t.to)) report.Add(file, where + ": a transition leads to no state '" + t.to + "'");
    if (!t.from.empty() && !animator.HasState(t.from))
      report.Add(file, where + ": a transition starts from no state '" + t.from + "'");
    if (!animator.parameters.Find(t.when))
      report.Add(file, where + ": a transition tests no parameter '" + t.when + "'");
  }
  for (const auto& state : animator.states) {
    if (!state.clip) continue;  // reported by the loader
    for (const auto& track : state.clip->tracks) {
      const engine::GameObject* target = track.path.empty() ? &object : object.Find(track.path);
      const std::string clip = "clip '" + state.clipPath + "'";
      if (!target) {
        report.Add(file, where + ": " + clip + " animates '" + track.path + "', which is not below the object");
      } else if ((track.animatesColor || track.animatesSprite) && !target->GetComponent<engine::Graphic>()) {
        report.Add(file, where + ": " + clip + " changes the colour or sprite of '" +
                             (track.path.empty() ? object.name() : track.path) + "', which has no graphic");
      }
    }
  }
}

void CheckAnimators(const engine::GameObject& object, const engine::GameObject& holder, const std::string& file,
                    ContentReport& report) {
  for (const auto& c : object.components())
    if (const auto* animator = dynamic_cast<const engine::Animator*>(c.get()))
      CheckAnimator(*animator, object, "object '" + object.PathBelow(&holder) + "', animator", file, report);
  for (std::size_t i = 0; i < object.childCount(); ++i) CheckAnimators(*object.child(i), holder, file, report);
}

class TemplateChecker {
 public:
  explicit TemplateChecker(ContentContext& ctx) : ctx_(ctx) {}

  void Check(const std::string& path) {
    if (!done_.insert(path).second) return;
    const std::string file = path + ".json";
    std::shared_ptr<const engine::ObjectTemplate> tmpl;
    {
      engine::LogCapture log;
      tmpl = engine::Templates::Load(path);
      ctx_.report.AddLogged(file, log);
    }
    if (!tmpl) return;  // malformed: the parser said where
    std::vector<std::string> nested;
    CollectNested(tmpl->root, nested);
    for (const auto& n : nested)  // a missing one is reported by the instantiation below
      if (engine::Resources::ResolveFile(n, {".json"})) Check(n);

    engine::LogCapture log;
    if (engine::GameObject* root = engine::Templates::Instantiate(*tmpl, ctx_.holder, ctx_.world)) {
      ctx_.instances[path] = root;
      CheckAnimators(*root, *ctx_.holder, file, ctx_.report);
    }
    ctx_.report.AddLogged(file, log);
  }

 private:
  ContentContext& ctx_;
  std::set<std::string> done_;
};

}  // namespace

void CheckTemplates(ContentContext& ctx) {
  TemplateChecker checker(ctx);
  for (const auto& path : ListResources("Prefabs", ".json")) checker.Check(path);
}
