#pragma once
// Une boîte où une personne tape un nombre, liée à la règle commune des saisies
// (core/saisie_nombre.h) :
//
// - pendant la frappe, chaque texte qui se lit comme une valeur que le champ accepte est
//   passé, écrit avec le point, à `frappe` (la fenêtre le garde et recalcule) ; un texte
//   qui ne se lit pas (« - » en début de frappe, « abc ») n'est passé à rien : la valeur
//   d'avant reste gardée et calculée, et la boîte se teinte, le refus dans son infobulle ;
// - la saisie se termine par Entrée, ou quand la boîte perd le focus (Tab, un clic
//   ailleurs), ou par `termine` (la fenêtre se ferme) : un texte refusé montre le message
//   qui nomme le champ et ce qu'il accepte (après le clic qui a ôté le focus, et la fenêtre
//   ne se valide pas avant), et la boîte reprend la valeur gardée, choisie (ce qui est tapé
//   ensuite la remplace), et le curseur, comme après Entrée, même quand Tab ou un clic
//   l'avait mené ailleurs ; un texte accepté est passé à `validée` ;
// - Échap pendant une saisie reprend la valeur gardée sans rien valider ;
// - `montre` écrit dans la boîte ce que la fenêtre garde, sauf pendant une saisie : le
//   texte tapé n'est jamais réécrit sous les doigts.

#include "core/saisie_nombre.h"

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QString>

#include <functional>

class Messages;
class QLineEdit;
class QWidget;

class BoîteNombre : public QObject {
public:
    // `titre` : le titre des messages de la fenêtre.
    BoîteNombre(QLineEdit& boîte, ChampNombre champ, Messages& messages, QString titre);

    // Le texte accepté pendant la frappe (vide pour un champ laissé vide, là où c'est
    // permis) ; rien n'est appelé sans elle.
    std::function<void(const QString& texte)> frappe;
    // Le texte accepté à la fin de la saisie.
    std::function<void(const QString& texte)> validée;
    // La valeur que la fenêtre garde. Après un refus ou Échap, la boîte et la fenêtre
    // reprennent celle d'avant la saisie (`frappe` la redonne quand la frappe l'a changée).
    std::function<QString()> gardée;

    const ChampNombre& champ() const { return m_champ; }
    void changeChamp(const ChampNombre& champ) { m_champ = champ; }
    QLineEdit* boîte() const { return m_boîte; }

    // Ce que la fenêtre garde, montré hors d'une saisie.
    void montre(const QString& texte);
    // Une saisie est en cours : du texte a été tapé et n'est pas encore validé.
    bool enSaisie() const { return m_enSaisie; }
    // Une saisie reste à terminer : du texte tapé, ou mis dans la boîte autrement (collé), qui
    // n'est pas encore la valeur gardée.
    bool àTerminer() const;
    // Termine la saisie en cours ; faux quand son texte est refusé (le message a été montré
    // et la boîte a repris la valeur gardée). Vrai sans saisie en cours.
    bool termine();
    // Reprend la valeur gardée, sans rien valider.
    void abandonne();

    // Termine les saisies de toutes les boîtes de nombre d'une fenêtre ; faux quand l'une
    // d'elles est refusée (le focus y est alors rendu).
    static bool TermineToutes(QWidget& fenêtre);
    // La boîte de nombre liée à une boîte, s'il y en a une.
    static BoîteNombre* De(QLineEdit* boîte);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    bool termine(bool messageDifféré);
    void tapé(const QString& texte);
    void teinte(const QString& refus);
    void reprend();
    // Le focus rendu à la boîte après le message d'un refus dit une fois sortie d'elle.
    void revientDansLaBoîte();

    QPointer<QLineEdit> m_boîte;
    ChampNombre m_champ;
    Messages& m_messages;
    QString m_titre;
    bool m_enSaisie = false;
    bool m_fin = false;
    bool m_refusÀDire = false;
    QPalette m_palette;
    QString m_bulle;
    QString m_avant;
    bool m_teintée = false;
};
