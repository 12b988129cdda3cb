// Sixty interfaces, each with a default method of its own and one they share through Root.
interface Root {
    default int shared() {
        return 0;
    }
}

interface Face0 extends Root {
    default int f0() {
        return 0;
    }
}

interface Face1 extends Face0 {
    default int f1() {
        return 1;
    }
}

interface Face2 extends Root {
    default int f2() {
        return 4;
    }
}

interface Face3 extends Face2 {
    default int f3() {
        return 9;
    }
}

interface Face4 extends Root {
    default int f4() {
        return 16;
    }
}

interface Face5 extends Face4 {
    default int f5() {
        return 25;
    }
}

interface Face6 extends Root {
    default int f6() {
        return 36;
    }
}

interface Face7 extends Face6 {
    default int f7() {
        return 49;
    }
}

interface Face8 extends Root {
    default int f8() {
        return 64;
    }
}

interface Face9 extends Face8 {
    default int f9() {
        return 81;
    }

    @Override
    default int shared() {
        return 9;
    }
}

interface Face10 extends Root {
    default int f10() {
        return 100;
    }
}

interface Face11 extends Face10 {
    default int f11() {
        return 121;
    }
}

interface Face12 extends Root {
    default int f12() {
        return 144;
    }
}

interface Face13 extends Face12 {
    default int f13() {
        return 169;
    }
}

interface Face14 extends Root {
    default int f14() {
        return 196;
    }
}

interface Face15 extends Face14 {
    default int f15() {
        return 225;
    }
}

interface Face16 extends Root {
    default int f16() {
        return 256;
    }
}

interface Face17 extends Face16 {
    default int f17() {
        return 289;
    }
}

interface Face18 extends Root {
    default int f18() {
        return 324;
    }
}

interface Face19 extends Face18 {
    default int f19() {
        return 361;
    }

    @Override
    default int shared() {
        return 19;
    }
}

interface Face20 extends Root {
    default int f20() {
        return 400;
    }
}

interface Face21 extends Face20 {
    default int f21() {
        return 441;
    }
}

interface Face22 extends Root {
    default int f22() {
        return 484;
    }
}

interface Face23 extends Face22 {
    default int f23() {
        return 529;
    }
}

interface Face24 extends Root {
    default int f24() {
        return 576;
    }
}

interface Face25 extends Face24 {
    default int f25() {
        return 625;
    }
}

interface Face26 extends Root {
    default int f26() {
        return 676;
    }
}

interface Face27 extends Face26 {
    default int f27() {
        return 729;
    }
}

interface Face28 extends Root {
    default int f28() {
        return 784;
    }
}

interface Face29 extends Face28 {
    default int f29() {
        return 841;
    }

    @Override
    default int shared() {
        return 29;
    }
}

interface Face30 extends Root {
    default int f30() {
        return 900;
    }
}

interface Face31 extends Face30 {
    default int f31() {
        return 961;
    }
}

interface Face32 extends Root {
    default int f32() {
        return 1024;
    }
}

interface Face33 extends Face32 {
    default int f33() {
        return 1089;
    }
}

interface Face34 extends Root {
    default int f34() {
        return 1156;
    }
}

interface Face35 extends Face34 {
    default int f35() {
        return 1225;
    }
}

interface Face36 extends Root {
    default int f36() {
        return 1296;
    }
}

interface Face37 extends Face36 {
    default int f37() {
        return 1369;
    }
}

interface Face38 extends Root {
    default int f38() {
        return 1444;
    }
}

interface Face39 extends Face38 {
    default int f39() {
        return 1521;
    }

    @Override
    default int shared() {
        return 39;
    }
}

interface Face40 extends Root {
    default int f40() {
        return 1600;
    }
}

interface Face41 extends Face40 {
    default int f41() {
        return 1681;
    }
}

interface Face42 extends Root {
    default int f42() {
        return 1764;
    }
}

interface Face43 extends Face42 {
    default int f43() {
        return 1849;
    }
}

interface Face44 extends Root {
    default int f44() {
        return 1936;
    }
}

interface Face45 extends Face44 {
    default int f45() {
        return 2025;
    }
}

interface Face46 extends Root {
    default int f46() {
        return 2116;
    }
}

interface Face47 extends Face46 {
    default int f47() {
        return 2209;
    }
}

interface Face48 extends Root {
    default int f48() {
        return 2304;
    }
}

interface Face49 extends Face48 {
    default int f49() {
        return 2401;
    }

    @Override
    default int shared() {
        return 49;
    }
}

interface Face50 extends Root {
    default int f50() {
        return 2500;
    }
}

interface Face51 extends Face50 {
    default int f51() {
        return 2601;
    }
}

interface Face52 extends Root {
    default int f52() {
        return 2704;
    }
}

interface Face53 extends Face52 {
    default int f53() {
        return 2809;
    }
}

interface Face54 extends Root {
    default int f54() {
        return 2916;
    }
}

interface Face55 extends Face54 {
    default int f55() {
        return 3025;
    }
}

interface Face56 extends Root {
    default int f56() {
        return 3136;
    }
}

interface Face57 extends Face56 {
    default int f57() {
        return 3249;
    }
}

interface Face58 extends Root {
    default int f58() {
        return 3364;
    }
}

interface Face59 extends Face58 {
    default int f59() {
        return 3481;
    }

    @Override
    default int shared() {
        return 59;
    }
}

// Implements all sixty; shared() comes from the most specific interfaces (Face59 wins over the rest).
class Wide implements Face0, Face1, Face2, Face3, Face4, Face5, Face6, Face7, Face8, Face9, Face10, Face11, Face12, Face13, Face14, Face15, Face16, Face17, Face18, Face19, Face20, Face21, Face22, Face23, Face24, Face25, Face26, Face27, Face28, Face29, Face30, Face31, Face32, Face33, Face34, Face35, Face36, Face37, Face38, Face39, Face40, Face41, Face42, Face43, Face44, Face45, Face46, Face47, Face48, Face49, Face50, Face51, Face52, Face53, Face54, Face55, Face56, Face57, Face58, Face59 {
    @Override
    public int shared() {
        return Face59.super.shared() * 1000 + Face49.super.shared();
    }
}
