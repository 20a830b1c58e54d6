#include "mainwindow/parametrage_general.h"

#include "core/grille.h"
#include "core/messages.h"
#include "core/parametrage.h"
#include "core/question_fusion.h"
#include "core/saisie_nombre.h"
#include "mainwindow/fichiers_reglages.h"
#include "mainwindow/reglages.h"
#include "mainwindow/reglages_partages.h"

#include <QFileInfo>


namespace {

using namespace RéglagesPartagés;

const QString Titre = QStringLiteral("Vestrane.");

// Le fichier `nom` du dossier programme, au chemin que le dossier programme a maintenant :
// créé au premier besoin, ou de nouveau quand le dossier a changé.
FichierPartagé& Fichier(std::optional<FichierPartagé>& f, const QString& nom, FichierPartagé::Lecture lecture,
                        FichierPartagé::Écriture écriture, FichierPartagé::MiseEnForme miseEnForme = {})
{
    const QString chemin = CheminFichierProgramme(nom);
    if (!f || f->chemin() != chemin)
        f.emplace(chemin, std::move(lecture), std::move(écriture), std::move(miseEnForme));
    return *f;
}

// Ce que le fichier tient maintenant, sans toucher à sa base ; rien quand il ne se lit pas.
std::optional<EnregistrementsPartagés> Maintenant(const QString& chemin, FichierPartagé::Lecture lecture)
{
    FichierPartagé relu(chemin, std::move(lecture), {});
    EnregistrementsPartagés lus;
    if (!relu.lit(&lus))
        return std::nullopt;
    return lus;
}

const EnregistrementPartagé* ValeurDeLaLigne(const EnregistrementsPartagés& valeurs, int ligne)
{
    for (const EnregistrementPartagé& e : valeurs)
        if (LigneValeur(e) == ligne)
            return &e;
    return nullptr;
}

// La valeur initiale d'une ligne, celle que prend une ligne absente du fichier : sa valeur de
// repli, mise en forme par son masque.
QString ValeurInitiale(const LigneDéfaut& l)
{
    return l.bornée() ? RetientValeurParDéfaut(l, l.repli).texte : ÉtanchéitéDeRepli;
}

// Les onze lignes de ce que le fichier tient, comme « Valider » les écrit : une valeur que sa
// ligne n'accepte pas devient ce que « Valider » en retient, une ligne qui manque sa valeur
// initiale.
EnregistrementsPartagés Réparées(const EnregistrementsPartagés& fichier)
{
    EnregistrementsPartagés r;
    for (const LigneDéfaut& l : LignesDéfauts()) {
        const EnregistrementPartagé* e = ValeurDeLaLigne(fichier, l.ligne);
        if (!e)
            r << EnregistrementValeur(l.ligne, ValeurInitiale(l));
        else if (l.bornée() && RetientValeurParDéfaut(l, e->champs.value(0)).repli)
            r << EnregistrementValeur(l.ligne, RetientValeurParDéfaut(l, e->champs.value(0)).texte);
        else
            r << EnregistrementValeur(l.ligne, e->champs.value(0));
    }
    return r;
}

bool MêmeValeur(const LigneDéfaut& l, const QString& a, const QString& b)
{
    return a == b || (l.bornée() && !a.trimmed().isEmpty() && !b.trimmed().isEmpty() && MêmeNombre(a, b));
}

// La question d'une valeur par défaut changée ici et par un autre programme : nommée par son
// libellé, l'étanchéité par ses mots. Une ligne que la personne n'a pas changée (une valeur
// reprise comme « Valider » l'écrit) prend sans question ce que l'autre programme y a mis.
RéponseConflit QuestionValeurs(Messages& messages, const std::map<int, QString>& changées)
{
    MotsConflit mots;
    mots.titre = Titre;
    mots.féminin = true;
    mots.enregistrement = [](const ConflitPartagé& c) {
        const int ligne = LigneValeur({c.clé, {}});
        for (const LigneDéfaut& l : LignesDéfauts())
            if (l.ligne == ligne)
                return QStringLiteral("La valeur par défaut « %1 »").arg(l.libellé.trimmed());
        return QStringLiteral("La valeur par défaut de la ligne %1").arg(c.clé);
    };
    mots.champ = [](const ConflitPartagé&) { return QStringLiteral("elle"); };
    return [question = QuestionConflitParMessages(messages, mots), changées](const ConflitPartagé& c) {
        const int ligne = LigneValeur({c.clé, {}});
        if (!changées.contains(ligne))
            return false;
        if (ligne != ValeursDéfaut::LigneÉtanchéité)
            return question(c);
        ConflitPartagé enMots = c;
        for (QString* code : {&enMots.ici, &enMots.ailleurs, &enMots.avant})
            if (const QString mot = MotÉtanchéité(*code); !mot.isEmpty())
                *code = mot;
        return question(enMots);
    };
}

RéponseConflit QuestionLocaux(Messages& messages)
{
    MotsConflit mots;
    mots.titre = Titre;
    mots.enregistrement = [](const ConflitPartagé& c) {
        return c.clé == CléEntêteLocaux ? QStringLiteral("L'en-tête de la liste des locaux")
                                        : QStringLiteral("Le type de local « %1 »").arg(c.clé);
    };
    mots.champ = [](const ConflitPartagé& c) {
        if (c.clé != CléEntêteLocaux)
            return QStringLiteral("sa température");
        return c.champ == 0 ? QStringLiteral("sa désignation") : QStringLiteral("son unité");
    };
    return QuestionConflitParMessages(messages, mots);
}

// La liste des locaux de la grille dans l'ordre de la base ; une température que la grille
// montre avec le point (« 19.5 ») et que le fichier écrit avec la virgule (« 19,5 ») garde le
// texte du fichier : rien n'a changé.
EnregistrementsPartagés LocauxIci(const Grille& grille, const EnregistrementsPartagés& base)
{
    EnregistrementsPartagés ici = DansLOrdreDe(base, LocauxDeLaGrille(grille));
    for (qsizetype i = 0; i < ici.size() && i < base.size(); ++i)
        if (ici[i].clé == base[i].clé && ici[i].champs != base[i].champs
            && MêmeNombre(ici[i].champs.value(0), base[i].champs.value(0)))
            ici[i].champs = base[i].champs;
    return ici;
}

// La grille des locaux prend la liste `locaux`, rangée ; vrai quand elle a changé.
bool MontreLocaux(Grille& grille, const EnregistrementsPartagés& locaux)
{
    if (LocauxIci(grille, locaux) == locaux)
        return false;
    RemplitLocaux(grille, TextesLocaux(locaux));
    RangeLocaux(grille);
    return true;
}

} // namespace

FichierPartagé& ParamétrageGénéral::valeurs()
{
    // Écrit, le fichier tient ses onze lignes comme « Valider » les retient, ce qu'un autre
    // programme y a mis compris.
    return Fichier(m_valeurs, FichiersRéglages::ParamétrageDépers, LitValeurs, ÉcritValeurs, Réparées);
}

FichierPartagé& ParamétrageGénéral::locaux()
{
    return Fichier(m_locaux, FichiersRéglages::LocauxListe, LitLocaux, ÉcritLocaux);
}

std::optional<QStringList> ParamétrageGénéral::litValeurs()
{
    FichierPartagé& f = valeurs();
    if (!QFileInfo(f.chemin()).isFile()) {
        if (enAttente.valeurs.empty())
            f.lit(nullptr);
        return std::nullopt;
    }
    std::optional<EnregistrementsPartagés> lus;
    if (enAttente.valeurs.empty()) {
        EnregistrementsPartagés e;
        if (f.lit(&e))
            lus = std::move(e);
    } else {
        lus = Maintenant(f.chemin(), LitValeurs);
    }
    if (!lus)
        return std::nullopt;
    QStringList textes;
    for (const EnregistrementPartagé& e : *lus)
        textes << e.champs.value(0);
    return textes;
}

std::optional<QStringList> ParamétrageGénéral::litLocaux()
{
    FichierPartagé& f = locaux();
    EnregistrementsPartagés lus;
    if (!f.lit(&lus) || !QFileInfo(f.chemin()).isFile())
        return std::nullopt;
    return TextesLocaux(lus);
}

bool ParamétrageGénéral::changéSurLeDisque() const
{
    return (m_valeurs && m_valeurs->aUneBase() && m_valeurs->changéSurLeDisque())
        || (m_locaux && m_locaux->aUneBase() && m_locaux->changéSurLeDisque());
}

bool ParamétrageGénéral::suitLesValeurs(Paramétrage& p, const EnregistrementsPartagés& fichier) const
{
    bool changé = false;
    Grille& g = p.FeuilleValeursParDéfaut;
    for (const LigneDéfaut& l : LignesDéfauts()) {
        const EnregistrementPartagé* e = ValeurDeLaLigne(fichier, l.ligne);
        if (!e || p.valeurDuDessin[std::size_t(l.ligne)] || enAttente.valeurs.contains(l.ligne)
            || l.ligne >= g.lignes())
            continue;
        const QString v = e->champs.value(0);
        if (MêmeValeur(l, TexteFichierValeur(p, l), v))
            continue;
        if (l.ligne == ValeursDéfaut::LigneÉtanchéité) {
            if (MotÉtanchéité(v).isEmpty())
                continue;
            g.fixeTexte(l.ligne, 1, MotÉtanchéité(v));
        } else {
            g.fixeTexte(l.ligne, 1, v);
        }
        if (l.variable)
            p.défauts.*l.variable = v;
        changé = true;
    }
    return changé;
}

bool ParamétrageGénéral::suitLesFichiers(Paramétrage& p)
{
    bool changé = false;
    if (m_valeurs && m_valeurs->aUneBase() && m_valeurs->changéSurLeDisque()) {
        if (const auto maintenant = Maintenant(m_valeurs->chemin(), LitValeurs)) {
            changé |= suitLesValeurs(p, *maintenant);
            if (enAttente.valeurs.empty())
                m_valeurs->lit(nullptr);
        }
    }
    if (m_locaux && m_locaux->aUneBase() && m_locaux->changéSurLeDisque())
        changé |= suitLesLocaux(p);
    return changé;
}

bool ParamétrageGénéral::suitLesLocaux(Paramétrage& p)
{
    // Un fichier ôté ou vidé par un autre programme n'a pas de liste à suivre : celle de ce
    // programme reste entière (elle refera le fichier si la personne la change).
    const auto maintenant = Maintenant(m_locaux->chemin(), LitLocaux);
    if (!maintenant || maintenant->isEmpty())
        return false;
    const EnregistrementsPartagés& base = m_locaux->base();
    const EnregistrementsPartagés ici = LocauxIci(p.FeuilleLocaux, base);
    // Ce qui a été changé ici et attend d'être écrit reste montré tel quel ; la question, s'il
    // en faut une, viendra à l'écriture, depuis la même base.
    const FusionPartagée fusion = FusionnePartagé(base, ici, *maintenant, [](const ConflitPartagé&) { return true; });
    const bool changé = MontreLocaux(p.FeuilleLocaux, fusion.enregistrements);
    if (!fusion.changéIci)
        m_locaux->lit(nullptr);
    return changé;
}

QString ParamétrageGénéral::écritValeurs(Paramétrage& p, Messages& messages)
{
    FichierPartagé& f = valeurs();
    QString erreur;
    if (!f.aUneBase() && !f.lit(nullptr, &erreur))
        return ÉchecFichierProgramme(FichiersRéglages::ParamétrageDépers, erreur);
    // Les lignes changées ici, sur la base d'où elles l'ont été, reprise comme « Valider »
    // l'écrit ; ce que l'autre programme y a mis est repris de même dans la même écriture
    // (la mise en forme du fichier), sans question pour ce qui n'est qu'une reprise.
    EnregistrementsPartagés ici = Réparées(f.base());
    for (EnregistrementPartagé& e : ici)
        if (const auto changée = enAttente.valeurs.find(LigneValeur(e)); changée != enAttente.valeurs.end())
            e.champs = QStringList{changée->second};
    const FichierPartagé::Issue issue = f.enregistre(ici, QuestionValeurs(messages, enAttente.valeurs));
    if (!issue.réussi)
        return ÉchecFichierProgramme(FichiersRéglages::ParamétrageDépers, issue.erreur);
    enAttente.valeurs.clear();
    suitLesValeurs(p, issue.enregistrements);
    return {};
}

QString ParamétrageGénéral::écritLocaux(Paramétrage& p, Messages& messages)
{
    FichierPartagé& f = locaux();
    // Une liste que la personne n'a pas changée n'a rien à écrire, même quand un autre
    // programme a ôté le fichier ; elle prend ce qu'un autre programme y a écrit.
    if (!enAttente.locaux) {
        if (f.aUneBase() && f.changéSurLeDisque())
            suitLesLocaux(p);
        return {};
    }
    QString erreur;
    if (!f.aUneBase() && !f.lit(nullptr, &erreur))
        return ÉchecFichierProgramme(FichiersRéglages::LocauxListe, erreur);
    const EnregistrementsPartagés ici = LocauxIci(p.FeuilleLocaux, f.base());
    // Un fichier ôté ou vidé par un autre programme ne tient plus de liste : ce n'est pas
    // chacun de ses types de locaux que l'autre a supprimé. La liste d'ici le refait entière,
    // portée sans base sur ce qu'un autre programme y aurait remis entre-temps.
    if (const auto maintenant = Maintenant(f.chemin(), LitLocaux); maintenant && maintenant->isEmpty()) {
        const QString chemin = f.chemin();
        m_locaux.emplace(chemin, LitLocaux, ÉcritLocaux);
    }
    const FichierPartagé::Issue issue = m_locaux->enregistre(ici, QuestionLocaux(messages));
    if (!issue.réussi)
        return ÉchecFichierProgramme(FichiersRéglages::LocauxListe, issue.erreur);
    enAttente.locaux = false;
    MontreLocaux(p.FeuilleLocaux, issue.enregistrements);
    return {};
}

QStringList ParamétrageGénéral::écrit(Paramétrage& p, Messages& messages)
{
    QStringList échecs;
    for (const QString& échec : {écritValeurs(p, messages), écritLocaux(p, messages)})
        if (!échec.isEmpty())
            échecs << échec;
    return échecs;
}
