// La fenêtre des déperditions ouverte sur une pièce, et les recalculs des pièces.

#include "mainwindow/fenetre_principale.h"

#include "core/compte_cotes.h"
#include "core/messages.h"
#include "core/nombres.h"
#include "core/parois_pieces.h"
#include "core/plan_model.h"
#include "floorheating/planchers_ini.h"
#include "heatloss/moteur_deperditions.h"
#include "heatloss/nombres_illisibles.h"
#include "identification/proprietes_piece.h"
#include "identification/recalcul_pieces.h"
#include "mainwindow/etude.h"

QString TextesPertesChaleur::PièceSansMur(const QString& nom, const std::optional<ÉcartAuxMurs>& près,
                                          bool coinAccrochéAilleurs)
{
    return TextesPertes::PièceSansMur(nom, près, coinAccrochéAilleurs);
}

RecalculPièces FenêtrePrincipale::recalculs()
{
    return RecalculPièces(étude.plan, étude.déperditions, étude.identification, étude.paramétrage,
                          &étude.FeuillePropriétés, m_messages);
}

bool FenêtrePrincipale::EstimationPertes()
{
    const ModèlePlan& plan = étude.plan;
    const auto estPièce = [&](int k) { return plan.estObjet(k) && plan.ObjetType[k].texte() == u"Surface"; };
    // Seule une pièce dont un côté au moins est sur un mur se calcule ; les autres ont la
    // perte qu'on tape dans leur dialogue, que la feuille ne doit pas remplacer.
    const IndexParois parois(plan);
    const auto sommets = [&](int k) { return SommetsPièce(plan.ObjetX1[k].texte(), plan.ObjetY1[k].texte()); };
    const auto surDesMurs = [&](int k) { return HauteurMoyennePièce(plan, parois, sommets(k), HauteurDuMurQuiCompte).has_value(); };
    // La pièce choisie ; sans elle, la première pièce sur des murs, sinon la première pièce.
    int pièce = estPièce(plan.ObjetSélectionné) ? plan.ObjetSélectionné : 0;
    for (int k = 1; pièce == 0 && k < plan.IndiceObjetEnCours(); ++k)
        if (estPièce(k) && surDesMurs(k))
            pièce = k;
    for (int k = 1; pièce == 0 && k < plan.IndiceObjetEnCours(); ++k)
        if (estPièce(k))
            pièce = k;
    const QString titre = QStringLiteral(" Vestrane");
    if (pièce == 0) {
        m_messages.affiche(QStringLiteral("Le dessin ne contient aucune pièce : tracer d'abord une surface sur "
                                          "les murs."),
                           BoutonsMessage::Ok, IcôneMessage::Critique, titre);
        return false;
    }
    if (!surDesMurs(pièce)) {
        QString nom, température;
        LectureNomTempératurePièce(plan, pièce, nom, température);
        QList<CôtéPrèsDUnMur> près;
        PlacePièce(parois, sommets(pièce), &près);
        m_messages.affiche(TextesPertesChaleur::PièceSansMur(nom, ÉcartDesCôtés(près),
                                                             CoinAccrochéAilleurs(parois, sommets(pièce), près)),
                           BoutonsMessage::Ok,
                           IcôneMessage::Critique, titre);
        return false;
    }
    RecalculPièces r = recalculs();
    if (!r.prépare(pièce)) {
        m_messages.affiche(QStringLiteral("L'enregistrement de la pièce n° %1 ne se lit pas.").arg(pièce),
                           BoutonsMessage::Ok, IcôneMessage::Critique, titre);
        return false;
    }
    // La température doit être saisie, entre 0 et 30 °C.
    const QString t = étude.identification.pièce.température;
    double valeur = 0;
    if (!EstNombre(t, &valeur) || valeur < 0 || valeur > 30) {
        m_messages.affiche(QStringLiteral("La température ambiante, entre 0 et 30°C doit être saisie."),
                           BoutonsMessage::Ok, IcôneMessage::Critique, titre);
        return false;
    }
    annexes().montreDéperditions();
    return true;
}

QStringList FenêtrePrincipale::RecalculeToutesPièces()
{
    const QStringList avertissements = recalculs().recalculeToutesPièces();
    if (étude.plan.drapeaux.RemplissageEnCours == 0)
        m_planRecalculé.retient(étude.plan);
    return avertissements;
}

void FenêtrePrincipale::pertesÀJour()
{
    ModèlePlan& plan = étude.plan;
    if (plan.drapeaux.RemplissageEnCours == 1 || !m_planRecalculé.changé(plan))
        return;
    RecalculeToutesPièces();
    // La pièce que la grille montre, avec ses chiffres nouveaux ; la copie de travail reste
    // celle d'avant.
    const int k = PièceMontréeDansLaGrille();
    if (k <= 0)
        return;
    const Valeur copie[] = {plan.CourantX1, plan.CourantY1, plan.CourantX2, plan.CourantY2};
    plan.copieCourant(k);
    ProprietesSurface(k);
    plan.CourantX1 = copie[0], plan.CourantY1 = copie[1], plan.CourantX2 = copie[2], plan.CourantY2 = copie[3];
}

void FenêtrePrincipale::typesDuProjetRemplacés()
{
    m_planRecalculé.oublie();
    pertesÀJour();
    éditeur.remontreParoiChoisie();
}

void FenêtrePrincipale::ProprietesSurface(int k)
{
    ModèlePlan& plan = étude.plan;
    if (k < 1 || k >= plan.nombreEmplacements())
        return;
    // La même pièce, inchangée, sous le même site, encore montrée dans la grille : rien à
    // refaire.
    const Grille& g = étude.FeuillePropriétés;
    FeuillePièceMontrée& m = m_feuillePièce;
    const QString contour = plan.CourantX1.texte() + plan.CourantY1.texte();
    const QStringList site = étude.déperditions.cellulesSite();
    if (m.pièce == k && m.enregistrement == plan.ObjetPièce.at(k) && m.données == plan.ObjetPièceDonnées.at(k)
        && m.contour == contour && m.site == site && g.texte(0, 0) == QStringLiteral("Propriétés :")
        && g.texte(1, 0) == LibellesProprietes::Nom)
        return;
    ::ProprietesSurface(plan, k, étude.FeuillePropriétés, étude.déperditions.FeuilleDéperditions(),
                        LitPlanchersIniDossierProgramme(), [this, k] {
                            // Une perte tapée, dans une pièce sans mur, n'est jamais recalculée.
                            RecalculPièces r = recalculs();
                            bool murs = false;
                            if (r.prépare(k, &murs) && murs)
                                r.recalculePièce();
                        });
    m = {k, plan.ObjetPièce.at(k), plan.ObjetPièceDonnées.at(k), contour, site};
}
