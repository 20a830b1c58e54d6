#pragma once
// Un disque plein pour les essais : tant que l'objet vit, aucun fichier ne peut dépasser
// `octets` octets dans ce processus (la limite de taille des fichiers, « ulimit -f »).
// Une écriture qui la passe échoue comme sur un disque plein (EFBIG au lieu d'ENOSPC) ;
// le signal SIGXFSZ, qui arrêterait le programme, est ignoré. La limite d'avant est
// remise à la fin.

#include <csignal>
#include <sys/resource.h>

class DisquePlein {
public:
    explicit DisquePlein(rlim_t octets)
    {
        getrlimit(RLIMIT_FSIZE, &avant_);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = avant_;
        limite.rlim_cur = octets;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~DisquePlein() { setrlimit(RLIMIT_FSIZE, &avant_); }
    DisquePlein(const DisquePlein&) = delete;
    DisquePlein& operator=(const DisquePlein&) = delete;

private:
    rlimit avant_{};
};
