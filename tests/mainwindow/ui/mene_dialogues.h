#pragma once
// Les fenêtres modales qui s'ouvrent pendant qu'un essai mène la fenêtre principale : une
// minuterie les trouve dès qu'elles sont montrées et les mène par le geste que l'essai a
// prévu pour leur genre. Une fenêtre ouverte depuis une autre (la fenêtre des types de
// plancher depuis le dialogue des pièces, la fenêtre des déperditions depuis le dialogue
// des pièces, la distance à la mer depuis la fenêtre des déperditions) est menée à son tour
// pendant que le geste de la première attend. Une fenêtre qu'aucun geste ne prévoit est
// notée dans `autres` et fermée, pour que l'essai ne reste jamais bloqué.
//
// La fenêtre de condensation se montre sans modalité au-dessus de la feuille des
// coefficients U, qui garde le clavier : elle est prise dès qu'elle est montrée (un filtre
// sur les événements de l'application) et passée à `autre`, qui la mène ou la laisse ; celle
// que `autre` ne prend pas reste montrée, et la feuille la ferme au geste suivant.

#include "core/ui/dialogue_provisoire.h"
#include "editor/ui/frm_tubes_identification.h"
#include "floorheating/ui/frm_calculs_boucles.h"
#include "floorheating/ui/frm_calculs_plancher.h"
#include "heatloss/ui/frm_deperditions.h"
#include "heatloss/ui/frm_distance_mer.h"
#include "heatloss/ui/frm_site_etude.h"
#include "identification/ui/dialogue_paroi.h"
#include "identification/ui/frm_pieces_identification.h"
#include "walls/ui/frm_coefficient_u_calcul.h"

#include <QApplication>
#include <QPointer>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

class MèneDialogues : public QObject {
public:
    // Le dialogue des parois : le geste suivant de la liste (sans geste : « Valider »).
    QList<std::function<void(Frm_ParoiExtSelection&)>> murs;
    // Le dialogue des pièces : le geste suivant de `pièces`, sinon `pièce`, puis « Valider »
    // quand il est encore montré.
    QList<std::function<void(Frm_PiecesIdentification&)>> pièces;
    std::function<void(Frm_PiecesIdentification&)> pièce;
    // Le dialogue des tubes, la fenêtre des types de plancher et celle des résultats du
    // calcul des boucles : le geste les ferme lui-même.
    std::function<void(Frm_TubesIdentification&)> tube;
    std::function<void(Frm_CalculsPlancher&)> planchers;
    std::function<void(Frm_CalculsBoucles&)> résultats;
    // La feuille des coefficients U, la fenêtre des déperditions et le site de l'étude : le
    // geste les ferme lui-même.
    std::function<void(Frm_Coefficient_U_Calcul&)> bibliothèque;
    std::function<void(Frm_Deperditions&)> pertes;
    std::function<void(Frm_SiteEtude&)> site;
    // La distance à la mer tapée dans son dialogue, puis « OK ».
    QString distanceMer;
    int mursMenés = 0, piècesMenées = 0, tubesMenés = 0, planchersMenés = 0, résultatsMenés = 0;
    int bibliothèquesMenées = 0, pertesMenées = 0, distancesMenées = 0;
    // Une fenêtre d'un autre genre (boîte de message, dialogue de fichier…) : ce geste, qui
    // dit s'il l'a prise.
    std::function<bool(QWidget&)> autre;
    // Titres (ou textes) des fenêtres sans geste prévu.
    QStringList autres;

    MèneDialogues()
    {
        // Deux meneurs en vie à la fois se prendraient les dialogues au hasard de leurs
        // minuteries : un essai n'en a qu'un à la fois.
        if (vivants()++ > 0)
            ADD_FAILURE() << "Un autre MèneDialogues est encore en vie : ses dialogues seraient pris au hasard.";
        m_minuterie.setInterval(20);
        // La minuterie ne fait que trouver la fenêtre ; le geste court à part, pour qu'elle
        // trouve encore la fenêtre qu'il ouvre pendant qu'il attend.
        QObject::connect(&m_minuterie, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || m_enCours.contains(modal))
                return;
            m_enCours.insert(modal);
            QTimer::singleShot(0, this, [this, fenêtre = QPointer<QWidget>(modal), modal] {
                if (fenêtre)
                    mène(fenêtre);
                m_enCours.remove(modal);
            });
        });
        m_minuterie.start();
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* objet, QEvent* e) override
    {
        // Montrée entière (ce qui suit l'affichage de sa fenêtre) : la fenêtre de condensation.
        if (e->type() != QEvent::ShowToParent || !objet->isWidgetType() || !autre)
            return false;
        auto* w = static_cast<QWidget*>(objet);
        if (!w->isWindow() || !w->inherits("Frm_Condensation") || w->isModal() || m_enCours.contains(w))
            return false;
        m_enCours.insert(w);
        QPointer<QWidget> fenêtre(w);
        autre(*w);
        if (fenêtre)
            m_enCours.remove(w);
        return false;
    }

    ~MèneDialogues() override { --vivants(); }

private:
    static int& vivants()
    {
        static int n = 0;
        return n;
    }
    void mène(QWidget* modal)
    {
        if (auto* d = qobject_cast<Frm_ParoiExtSelection*>(modal)) {
            if (murs.isEmpty()) {
                autres << d->cadrePartie()->title();
                d->valider()->click();
            } else {
                murs.takeFirst()(*d);
                ++mursMenés;
            }
        } else if (auto* p = qobject_cast<Frm_PiecesIdentification*>(modal)) {
            if (!pièces.isEmpty())
                pièces.takeFirst()(*p);
            else if (pièce)
                pièce(*p);
            ++piècesMenées;
            if (p->isVisible())
                p->boutonValider()->click();
        } else if (auto* t = qobject_cast<Frm_TubesIdentification*>(modal); t && tube) {
            ++tubesMenés;
            tube(*t);
        } else if (auto* f = qobject_cast<Frm_CalculsPlancher*>(modal); f && planchers) {
            ++planchersMenés;
            planchers(*f);
        } else if (auto* r = qobject_cast<Frm_CalculsBoucles*>(modal); r && résultats) {
            ++résultatsMenés;
            résultats(*r);
        } else if (auto* u = qobject_cast<Frm_Coefficient_U_Calcul*>(modal); u && bibliothèque) {
            ++bibliothèquesMenées;
            bibliothèque(*u);
        } else if (auto* u = qobject_cast<Frm_Coefficient_U_Calcul*>(modal)) {
            autres << u->windowTitle();
            u->close();
        } else if (auto* d = qobject_cast<Frm_Deperditions*>(modal); d && pertes) {
            ++pertesMenées;
            pertes(*d);
        } else if (auto* s = qobject_cast<Frm_SiteEtude*>(modal); s && site) {
            site(*s);
        } else if (auto* m = qobject_cast<Frm_DistanceMer*>(modal); m && !distanceMer.isEmpty()) {
            ++distancesMenées;
            m->boîte()->setText(distanceMer);
            m->boutonOk()->click();
        } else if (auto* t = qobject_cast<DialogueProvisoire*>(modal)) {
            autres << t->texte();
            t->accept();
        } else if (autre && autre(*modal)) {
        } else {
            autres << modal->windowTitle();
            modal->close();
        }
    }

    QTimer m_minuterie;
    QSet<QWidget*> m_enCours;
};

// La feuille des coefficients U quittée par « OK », qui garde ce qu'on y a fait (la case de
// fermeture et Échap demandent s'il faut le garder) ; une feuille qui reste ouverte (OK
// refusé) est une faute de l'essai, et se cache.
inline void ValideLaFeuille(Frm_Coefficient_U_Calcul& u)
{
    QTest::mouseClick(u.boutonOK(), Qt::LeftButton);
    QApplication::processEvents();
    if (u.isVisible()) {
        ADD_FAILURE() << "la feuille reste ouverte après « OK »";
        u.hide();
    }
}

// Remplace le texte d'une boîte comme on le tape, caractère par caractère.
inline void Tape(QLineEdit* boîte, const QString& texte)
{
    boîte->setFocus();
    boîte->selectAll();
    QTest::keyClick(boîte, Qt::Key_Delete);
    for (const QChar c : texte) {
        QTest::sendKeyEvent(QTest::Press, boîte, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, boîte, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Le geste de la fenêtre des types de plancher ouverte par le « + » du dialogue des pièces :
// le type livré `type` coché (décoché quand `coché` est faux), puis « Valider ».
inline std::function<void(Frm_CalculsPlancher&)> CocheLePlancher(const QString& type, bool coché = true)
{
    return [type, coché](Frm_CalculsPlancher& fenêtre) {
        const QList<QTreeWidgetItem*> trouvés = fenêtre.arbre()->findItems(type, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(trouvés.size(), 1) << type.toStdString();
        trouvés.first()->setCheckState(0, coché ? Qt::Checked : Qt::Unchecked);
        QTest::mouseClick(fenêtre.boutonValider(), Qt::LeftButton);
    };
}

// Les entrées d'une liste, telles qu'on les voit.
inline QStringList EntréesDeLaListe(const QComboBox* liste)
{
    QStringList e;
    for (int i = 0; i < liste->count(); ++i)
        e << liste->itemText(i);
    return e;
}

// Choisit l'entrée `texte` d'une liste comme on la choisit à la souris.
inline void Choisit(QComboBox* liste, const QString& texte)
{
    const int i = liste->findText(texte);
    ASSERT_GE(i, 0) << texte.toStdString();
    liste->setCurrentIndex(i);
    emit liste->activated(i);
}
