#pragma once

// A window is a plain object with a panel, built from the template named after its class. GameUIManager opens
// and closes it. It stays alive, and its widgets with it, until its panel is destroyed at the end of its
// close animation; from then on its handlers, tweens and routines no longer run.

#include <memory>
#include <string>

#include "framework/ui/ui_ctrl_base.h"

namespace framework {

struct UIOpenWindowParameterBase {
    virtual ~UIOpenWindowParameterBase() = default;
};

using OpenParam = std::shared_ptr<UIOpenWindowParameterBase>;

class WindowBase : public engine::Object, public std::enable_shared_from_this<WindowBase> {
public:
    engine::Action CloseAction;  // runs once, when the window closes

    virtual void StartLoad(const std::string& UIName, OpenParam param);
    virtual void RefreshData() {}
    virtual void OnLoadSuccess();
    virtual void OnClose();
    virtual void Dispose();

    // The same as GameUIManager::CloseUI for this very window; nothing once it is closed.
    void Close();
    bool IsClosed() const { return closed_; }

    void SetOpenOrder(int order);
    void AddMaskClickAction(engine::Action action) { ClickMaskAcion = std::move(action); }
    void AddCloseAction(engine::Action action) { CloseAction = std::move(action); }
    void OnClickMaskArea();
    EWindowAnim GetWindowOpenAnim() const;
    EWindowAnim GetWindowCloseAnim() const;

    const std::string& className() const { return engine::ClassName(typeid(*this)); }
    UICtrlBase* CtrlBase() const { return mCtrlBase; }
    engine::Node* panelRoot() const { return mPanelRoot; }
    int openOrder() const { return mOpenOrder; }
    int sortingLayer() const { return mSortingLayer; }

protected:
    // Throws unless the template's controller is the one that the window needs.
    virtual void CheckController() const {}

    engine::Node* mPanelRoot = nullptr;
    engine::Node* mAnimRoot = nullptr;
    std::string mStrUIName;
    UICtrlBase* mCtrlBase = nullptr;
    int mOpenOrder = 0;
    int mSortingLayer = 0;
    OpenParam mOpenParam;
    engine::Action ClickMaskAcion;

private:
    friend class GameUIManager;
    friend class UICtrlBase;

    void PanelLoadComplete(const std::string& templatePath);
    void UpdateLayoutLevel();
    void End();

    bool closed_ = false, disposed_ = false;
    engine::Tween openTween_;
};

// Gives a window its controller and its open record under their own types.
template <class Ctrl, class Params = UIOpenWindowParameterBase, class Base = WindowBase>
class Window : public Base {
public:
    using Controller = Ctrl;

    Ctrl& ctrl() const { return static_cast<Ctrl&>(*this->mCtrlBase); }
    // A window opened without its record gets the record's defaults.
    Params& params() {
        if (!dynamic_cast<Params*>(this->mOpenParam.get())) this->mOpenParam = std::make_shared<Params>();
        return static_cast<Params&>(*this->mOpenParam);
    }

protected:
    void CheckController() const override {
        if (!dynamic_cast<Ctrl*>(this->mCtrlBase)) {
            throw engine::TemplateError(this->mStrUIName + ": the root has no " + engine::ClassName<Ctrl>());
        }
    }
};

}  // namespace framework
