// Les textes du plan : la création d'un texte au clic de la commande « Texte multiple »
// (`prog_texte`), par la fenêtre de saisie, et la modification du texte d'un objet
// existant par le bouton « Propriétés ».
//
// La validation de la fenêtre ne touche que l'objet visé : un texte nouveau s'écrit dans
// le patron, qui devient un objet ; une modification ne change que le texte de l'objet
// modifié (aucun objet de plus, l'emplacement 0 jamais écrit).

#include "editor/session_editeur.h"

#include "core/genres_objets.h"
#include "core/messages.h"
#include "core/plan_model.h"
#include "editor/fenetres_editeur.h"
#include "editor/port_editeur.h"

namespace {

// Le texte validé dans la fenêtre de saisie, coupé à la longueur d'un texte du plan (un texte
// collé peut la dépasser) ; une coupe est dite.
QString TexteDuPlan(const QString& saisi, Messages& messages)
{
    if (saisi.size() <= LongueurMaximaleTexte)
        return saisi;
    messages.information(QStringLiteral("Un texte du plan tient au plus %1 caractères : le texte tapé en a %2, il est "
                                        "coupé à ses %1 premiers caractères.")
                             .arg(QString::number(LongueurMaximaleTexte), QString::number(saisi.size())),
                         IcôneMessage::Exclamation, QStringLiteral("Vestrane"));
    return CoupeTexteDuPlan(saisi);
}

} // namespace

const QString& TexteSaisieInitial()
{
    static const QString texte = QStringLiteral("Entrez votre texte\r\n");
    return texte;
}

void SessionÉditeur::prog_texte(double X, double Y, const QString& Texte)
{
    if (Texte.isEmpty())
        return;
    const int k = m_plan.IndiceObjetEnCours();
    const VuePlan& vue = m_plan.vue;
    m_plan.ObjetX1[k] = Valeur(0);
    m_plan.ObjetY1[k] = Valeur(0);
    m_plan.ObjetX2[k] = Valeur(vue.planX(X));
    m_plan.ObjetY2[k] = Valeur(vue.planY(Y));
    m_plan.ObjetCouleur[k] = Valeur(m_plan.communs.CouleurCourante);
    m_plan.ObjetPrimitive[k] = Valeur(m_état.commande.PrimitiveCourante);
    m_plan.ObjetType[k] = Valeur(Texte);
    m_plan.ObjetEpaisseur[k] = Valeur(1);
    m_plan.ObjetAngleDébut[k] = Valeur(0);
    m_plan.ObjetAngleFin[k] = Valeur(0);
    m_plan.ObjetFamille[k] = QStringLiteral("1");
    m_plan.ObjetPièce[k].clear();
    m_plan.ObjetPièceDonnées[k].clear();
    m_plan.ObjetPlancher[k].clear();
    m_plan.ObjetPlafond[k].clear();
    m_plan.ObjetBaies[k].clear();
    m_plan.ObjetBoucle[k].clear();
    if (m_plan.drapeaux.EtatTraitement == 0) {
        // Le texte devient un objet terminé ; l'annulation de la commande vide le
        // nouveau patron.
        if (m_plan.RedimensionneVariables(m_port.messages()))
            m_port.ArrêteCommande();
    }
    m_plan.drapeaux.EtatTraitement = 0;
}

void SessionÉditeur::SaisieTexteAuClic(double X, double Y)
{
    std::optional<QString> saisi = fenêtres().montreSaisieTexte(X, Y, m_dernierTexteSaisi);
    m_plan.communs.ModeTexteMultiple = 0;
    if (saisi) {
        *saisi = TexteDuPlan(*saisi, m_port.messages());
        m_dernierTexteSaisi = *saisi;
        // La commande de texte est toujours armée : le texte prend la primitive « Texte ».
        m_état.commande.PrimitiveCourante = Primitives::Texte;
        prog_texte(X, Y, *saisi);
    }
    // Un texte vide ou une fenêtre fermée sans validation ne crée rien ; la commande
    // finit de même.
    m_port.ArrêteCommande();
    Redessine();
}

bool SessionÉditeur::ModifieTexte(int k)
{
    const ModèlePlan& plan = m_plan;
    if (!plan.estObjet(k) || plan.ObjetPrimitive.at(k).texte() != Primitives::Texte)
        return false;
    const VuePlan& vue = plan.vue;
    const QString avant = plan.ObjetType.at(k).texte();
    std::optional<QString> saisi = fenêtres().montreSaisieTexte(
        vue.canevasX(plan.ObjetX2.at(k).nombre()), vue.canevasY(plan.ObjetY2.at(k).nombre()), avant);
    if (saisi) {
        *saisi = TexteDuPlan(*saisi, m_port.messages());
        m_dernierTexteSaisi = *saisi;
        // La fenêtre est modale : l'objet est toujours le texte ouvert, on le vérifie tout de
        // même avant d'écrire.
        if (m_plan.estObjet(k) && m_plan.ObjetPrimitive.at(k).texte() == Primitives::Texte && *saisi != avant)
            m_plan.ObjetType[k] = Valeur(*saisi);
    }
    m_port.ArrêteCommande();
    m_port.Redessine();
    return saisi.has_value();
}
