#pragma once
// Questions posées au milieu d'un calcul (distance à la mer, saisie d'une fenêtre…).
//
// Le code de calcul ne connaît pas les fenêtres : il reçoit une `Demande<R, A...>` et
// l'appelle quand il a besoin de la réponse. La fenêtre qui pose la question en donne
// une réalisation (souvent une simple fonction qui ouvre un dialogue modal) ; les tests
// donnent `DemandeScriptée`, qui rend les réponses choisies et note les questions.
// Une réponse absente (std::nullopt) veut dire que l'utilisateur a renoncé.

#include <QList>

#include <functional>
#include <optional>
#include <tuple>
#include <utility>

template <class R, class... A>
class Demande {
public:
    virtual ~Demande() = default;
    virtual std::optional<R> demande(A... arguments) = 0;
};

// Réalisation par une fonction (une fenêtre passe une lambda qui ouvre son dialogue).
template <class R, class... A>
class DemandeFonction : public Demande<R, A...> {
public:
    explicit DemandeFonction(std::function<std::optional<R>(A...)> f) : m_f(std::move(f)) {}
    std::optional<R> demande(A... arguments) override { return m_f(arguments...); }

private:
    std::function<std::optional<R>(A...)> m_f;
};

// Réalisation des tests : les réponses dans l'ordre, puis le renoncement.
template <class R, class... A>
class DemandeScriptée : public Demande<R, A...> {
public:
    DemandeScriptée() = default;
    explicit DemandeScriptée(QList<std::optional<R>> réponses) : m_réponses(std::move(réponses)) {}

    std::optional<R> demande(A... arguments) override
    {
        m_questions.append(std::make_tuple(arguments...));
        if (m_réponses.isEmpty())
            return std::nullopt;
        return m_réponses.takeFirst();
    }
    void prévoit(std::optional<R> r) { m_réponses.append(std::move(r)); }
    qsizetype nombreDeQuestions() const { return m_questions.size(); }
    const QList<std::tuple<A...>>& questions() const { return m_questions; }

private:
    QList<std::optional<R>> m_réponses;
    QList<std::tuple<A...>> m_questions;
};
