velmoran_test(app LIBS velmoran_shell)
